#pragma once

#include <QList>
#include <QWidget>

#include "platform/ManualIndex.h"

class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTreeWidget;

namespace tv {

// The help viewer: the manual beside a contents page (its headings) and a
// keyword search over its sections.
class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // html is the manual's text; manualPath its file, for its links and pictures.
    HelpWindow(const QString& manualPath, const QString& html, QWidget* parent = nullptr);

    // The contents page, with the manual at its start.
    void showContents();
    // The keyword search with an empty keyword, ready for typing.
    void showSearch();
    // Shows the section at index (of the manual's sections).
    void showSection(int index);

private:
    void buildControls();
    void search(const QString& keyword);

    QList<ManualSection> sections_;
    QTabWidget* tabs_ = nullptr;
    QTreeWidget* contents_ = nullptr;
    QLineEdit* keyword_ = nullptr;
    QListWidget* results_ = nullptr;
    QTextBrowser* browser_ = nullptr;
};

}  // namespace tv
