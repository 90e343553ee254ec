/*
 * Refills a combo box with the current drives each time it is opened.
 */
#include "app/DriveList.h"

#include <QSignalBlocker>

#include "app/Icons.h"

namespace tv {

DriveList::DriveList(std::function<QStringList()> drives, QWidget* parent)
    : QComboBox(parent), drives_(std::move(drives)) {
    reload();
}

void DriveList::reload() {
    const QString current = currentText();
    QStringList drives = drives_ ? drives_() : QStringList();
    // A choice no longer among the drives is added last, so findText() below still finds it.
    if (!current.isEmpty() && !drives.contains(current)) drives.append(current);
    // Refilling is not a choice of the user's.
    const QSignalBlocker block(this);
    clear();
    for (const QString& drive : drives) addItem(driveIcon(), drive);
    // Filling an empty list selects its first entry, so the old choice must be set again.
    if (!current.isEmpty()) setCurrentIndex(findText(current));
}

void DriveList::showPopup() {
    reload();
    QComboBox::showPopup();
}

}  // namespace tv
