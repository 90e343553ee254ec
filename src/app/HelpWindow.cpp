/*
 * Shows the manual in a browser pane beside two tabs, a contents tree and a keyword search. The
 * manual's HTML is used twice: it is split into sections_ for the tabs and shown whole in the
 * browser. Tree items and search results carry an index into sections_, and showSection() turns
 * that index into a scroll to the section's anchor. The list must therefore keep its order for as
 * long as the items exist.
 */
#include "app/HelpWindow.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include "app/TwipLayout.h"

namespace tv {

namespace {
// Holds an item's index into sections_, in the tree as well as in the result list.
constexpr int kSectionRole = Qt::UserRole;
}

HelpWindow::HelpWindow(const QString& manualPath, const QString& html, QWidget* parent)
    : QWidget(parent, Qt::Window), sections_(manualSections(html)) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("TessaVane Help"));
    // Creates browser_, so it has to run before the manual is loaded. The search path is set ahead
    // of the HTML so that relative names in it, such as images, are found beside the manual.
    buildControls();
    browser_->setSearchPaths({QFileInfo(manualPath).absolutePath()});
    browser_->setHtml(html);
    resize(860, 600);
}

void HelpWindow::buildControls() {
    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    nameControl(*tabs_, QStringLiteral("helpTabs"), QStringLiteral("Help"));

    contents_ = new QTreeWidget;
    nameControl(*contents_, QStringLiteral("helpContents"), QStringLiteral("Contents"));
    contents_->setHeaderHidden(true);
    // The latest item at each level, with slot 0 unused. The array bounds section.level to 1 to 3.
    QTreeWidgetItem* levels[4] = {};
    for (int i = 0; i < sections_.size(); ++i) {
        const ManualSection& section = sections_[i];
        QTreeWidgetItem* parentItem = nullptr;
        // Takes the nearest shallower item, so a level 3 section straight after a level 1 section
        // hangs below that one. With none found it becomes a top item.
        for (int level = section.level - 1; level >= 1 && !parentItem; --level) parentItem = levels[level];
        auto* item = parentItem ? new QTreeWidgetItem(parentItem) : new QTreeWidgetItem(contents_);
        item->setText(0, section.title);
        item->setData(0, kSectionRole, i);
        levels[section.level] = item;
        // For levels 1, 2, 1, 3 the second level 1 item clears slot 2, so the last section goes
        // below it and not below the earlier level 2 item.
        for (int deeper = section.level + 1; deeper < 4; ++deeper) levels[deeper] = nullptr;
    }
    contents_->expandAll();
    connect(contents_, &QTreeWidget::itemActivated, this,
            [this](QTreeWidgetItem* item) { showSection(item->data(0, kSectionRole).toInt()); });
    // Activation covers the keyboard; a single click does not activate an item on every platform,
    // so it is connected as well. Both may fire for one action, which just scrolls to the same
    // anchor twice.
    connect(contents_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { showSection(item->data(0, kSectionRole).toInt()); });
    tabs_->addTab(contents_, QStringLiteral("Contents"));

    auto* searchPage = new QWidget;
    searchPage->setObjectName(QStringLiteral("helpSearchPage"));
    searchPage->setAccessibleName(QStringLiteral("Search"));
    auto* searchLayout = new QVBoxLayout(searchPage);
    auto* keywordLabel = new QLabel(QStringLiteral("Type a keyword:"));
    nameControl(*keywordLabel, QStringLiteral("helpKeywordLabel"), keywordLabel->text());
    keyword_ = new QLineEdit;
    nameControl(*keyword_, QStringLiteral("helpKeyword"), keywordLabel->text());
    keywordLabel->setBuddy(keyword_);
    results_ = new QListWidget;
    nameControl(*results_, QStringLiteral("helpResults"), QStringLiteral("Topics found"));
    searchLayout->addWidget(keywordLabel);
    searchLayout->addWidget(keyword_);
    searchLayout->addWidget(results_);
    connect(keyword_, &QLineEdit::textChanged, this, &HelpWindow::search);
    // Enter opens the first topic found without leaving the keyword box.
    connect(keyword_, &QLineEdit::returnPressed, this, [this] {
        if (results_->count() > 0) showSection(results_->item(0)->data(kSectionRole).toInt());
    });
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { showSection(item->data(kSectionRole).toInt()); });
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { showSection(item->data(kSectionRole).toInt()); });
    tabs_->addTab(searchPage, QStringLiteral("Search"));

    browser_ = new QTextBrowser(splitter);
    nameControl(*browser_, QStringLiteral("helpBrowser"), QStringLiteral("Manual"));
    // Links out of the manual go to the desktop's browser.
    browser_->setOpenExternalLinks(true);

    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(splitter);
}

void HelpWindow::showContents() {
    // Tab numbers follow the order of the addTab() calls in buildControls(): 0 is the contents, 1
    // the search.
    tabs_->setCurrentIndex(0);
    browser_->scrollToAnchor(sections_.isEmpty() ? QString() : sections_.first().anchor);
    contents_->setFocus();
}

void HelpWindow::showSearch() {
    tabs_->setCurrentIndex(1);
    // If the box held text, clearing it also runs search() through textChanged, so the old results
    // go too.
    keyword_->clear();
    keyword_->setFocus();
}

void HelpWindow::showSection(int index) {
    // Also covers item data that does not match a section.
    if (index < 0 || index >= sections_.size()) return;
    browser_->scrollToAnchor(sections_[index].anchor);
}

void HelpWindow::search(const QString& keyword) {
    results_->clear();
    for (int index : searchManual(sections_, keyword)) {
        // Given the list as its parent, the item adds itself and belongs to the list; the clear()
        // above deletes the previous ones.
        auto* item = new QListWidgetItem(sections_[index].title, results_);
        item->setData(kSectionRole, index);
    }
}

}  // namespace tv
