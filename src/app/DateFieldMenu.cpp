/*
 * Extends a line edit's standard context menu with entries that insert date and time fields. Each
 * right click builds a new menu, so the entries reflect whether the fields apply at that moment.
 */
#include "app/DateFieldMenu.h"

#include <QLineEdit>
#include <QMenu>

#include "core/DateFields.h"

namespace tv {

QMenu* dateFieldMenu(QLineEdit* edit, const DateFieldsAvailable& available) {
    QMenu* menu = edit->createStandardContextMenu();
    menu->setObjectName(QStringLiteral("dateFieldMenu"));
    menu->addSeparator();
    // An empty function counts as yes.
    const bool enabled = !available || available();
    const std::pair<const char*, const char*> entries[] = {
        {"Insert Date", kDateField},
        {"Insert Time", kTimeField},
        {"Insert Date Taken", kTakenField},
        {"Insert Time Taken", kTakenTimeField},
    };
    for (const auto& [caption, field] : entries) {
        QAction* action = menu->addAction(QString::fromLatin1(caption));
        action->setEnabled(enabled && !edit->isReadOnly());
        const QString text = QString::fromLatin1(field);
        // insert() replaces any selected text. With edit as the context object, the connection
        // ends when the box is destroyed.
        QObject::connect(action, &QAction::triggered, edit, [edit, text] { edit->insert(text); });
    }
    return menu;
}

void addDateFieldMenus(QWidget* window, std::initializer_list<const char*> boxNames,
                       DateFieldsAvailable available) {
    for (const char* name : boxNames) {
        auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(name));
        if (!edit) continue;
        // Without this policy the box opens its own menu and the signal below is not emitted.
        edit->setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(edit, &QWidget::customContextMenuRequested, edit, [edit, available](const QPoint& at) {
            QMenu* menu = dateFieldMenu(edit, available);
            // popup() returns at once, so the menu has to delete itself after closing.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(edit->mapToGlobal(at));
        });
    }
}

}  // namespace tv
