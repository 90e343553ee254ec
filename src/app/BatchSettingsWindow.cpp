/*
 * Shows a BatchSettingsForm as three columns of widgets and carries the user's input back to it.
 * The form holds the state: handlers change form_, mostly inside act, and showForm copies the
 * whole form into the widgets. Writing to a widget can fire the same signal as the user does, so
 * showing_ is true during such writes and the handlers that could be misled return early. The
 * constructor builds the columns from left to right, and open refills the drives and loads the
 * form before the window appears.
 */
#include "app/BatchSettingsWindow.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include "app/AppInfo.h"
#include "app/CommandPageControls.h"
#include "app/DateFieldMenu.h"
#include "app/DriveList.h"
#include "app/FolderTreeModel.h"
#include "app/ListModels.h"
#include "app/WindowPlacement.h"

namespace tv {

namespace {

// The accessible name is a copy of the text made once. A label whose text changes later needs both
// set again, as showForm does for the two captions.
QLabel* makeLabel(const QString& name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setAccessibleName(text);
    return label;
}

void setItems(QListWidget* list, const QStringList& items) {
    list->clear();
    list->addItems(items);
}

}  // namespace

// CustomizeWindowHint drops the default title bar hints, so just the title, close and minimize
// hints listed here are asked for; there is no maximize button, in keeping with the fixed size.
BatchSettingsWindow::BatchSettingsWindow(AppState& main, BatchSettingsFile& file, SettingsStore& store,
                                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowMinimizeButtonHint),
      main_(main),
      form_(main.fs, main.prompt, file, store, [this](const QString& text) {
          // The form measures text through this function. Once the file list exists, the width is
          // in pixels of that list's font; before that the number of characters stands in, so
          // "abc" gives 3.
          return double(filePreview_ ? filePreview_->fontMetrics().horizontalAdvance(text) : text.size());
      }) {
    setObjectName(QStringLiteral("batchSettingsWindow"));
    setWindowTitle(QStringLiteral("TessaVane Batch Settings"));
    setAccessibleName(windowTitle());
    auto* columns = new QHBoxLayout(this);
    columns->addWidget(buildLeftColumn());
    columns->addWidget(buildMiddleColumn());
    columns->addWidget(buildRightColumn());
    // One question, whether the prefix field takes "<" at that moment, decides for all three
    // boxes.
    addDateFieldMenus(this, {"prefixBox", "suffixBox", "replaceBox"},
                      [this] { return form_.acceptsKey(CommandField::Prefix, QLatin1Char('<')); });
    // The size hint comes from the layout, so this has to follow the adding of all three columns.
    setFixedSize(sizeHint());
}

// Defined here, where CommandPageControls is a complete type, as the smart pointer in
// commandControls_ needs that to delete it.
BatchSettingsWindow::~BatchSettingsWindow() = default;

// The window is just the first parent: adding the box to a column's layout moves it under that
// column. The same holds for addButton.
QCheckBox* BatchSettingsWindow::addCheckBox(const QString& name, const QString& caption, const QString& tooltip) {
    auto* box = new QCheckBox(caption, this);
    box->setObjectName(name);
    box->setAccessibleName(caption);
    if (!tooltip.isEmpty()) box->setToolTip(tooltip);
    return box;
}

QPushButton* BatchSettingsWindow::addButton(const QString& name, const QString& caption, const QString& tooltip) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setAccessibleName(caption);
    if (!tooltip.isEmpty()) button->setToolTip(tooltip);
    button->setAutoDefault(false);
    return button;
}

QWidget* BatchSettingsWindow::buildLeftColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The list gets a function instead of a fixed set of names, so that a reload can ask the file
    // system again.
    driveList_ = new DriveList([this] { return main_.fs.ListDrives(); }, column);
    driveList_->setObjectName(QStringLiteral("driveList"));
    driveList_->setAccessibleName(QStringLiteral("Drive"));
    connect(driveList_, &QComboBox::textActivated, this, [this](const QString& text) {
        if (!showing_) act([&] { form_.pickDrive(text); });
    });
    layout->addWidget(driveList_);

    // The drive's root is the tree's one top entry, so it can be chosen
    // again after a subfolder was.
    folderModel_ = new FolderTreeModel(main_.fs, this);
    folderTree_ = new QTreeView(column);
    folderTree_->setObjectName(QStringLiteral("folderTree"));
    folderTree_->setAccessibleName(QStringLiteral("Folders"));
    folderTree_->setModel(folderModel_);
    folderTree_->header()->hide();
    folderTree_->setMinimumSize(200, 320);
    // setModel creates the selection model, so this connection must come after it, and a later
    // setModel call would lose it. The signal also fires when showTree sets the current entry,
    // hence the test of showing_.
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (showing_ || !current.isValid()) return;
                // The path is taken out as a value first, since a model index should not be relied
                // on once the model may have changed.
                const QString path = folderModel_->folderOf(current);
                act([&] { form_.selectFolder(path); });
            });
    layout->addWidget(folderTree_, 1);

    recurse_ = addCheckBox(QStringLiteral("recurseFolders"), QStringLiteral("Recurse Folders"), {});
    // clicked comes from the user's action and not from setChecked, so the check box handlers need
    // no test of showing_. This one stores its flag directly, without act.
    connect(recurse_, &QCheckBox::clicked, this, [this](bool on) { form_.recurse = on; });
    layout->addWidget(recurse_);
    return column;
}

QWidget* BatchSettingsWindow::buildMiddleColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    // The caption can be read here because form_ is constructed before the constructor's body
    // builds the columns.
    previewCaption_ = makeLabel(QStringLiteral("previewCaption"), form_.previewCaption, column);
    layout->addWidget(previewCaption_);
    filePreview_ = new QListWidget(column);
    filePreview_->setObjectName(QStringLiteral("filePreview"));
    filePreview_->setAccessibleName(QStringLiteral("File Select Window"));
    folderPreview_ = new QListWidget(column);
    folderPreview_->setObjectName(QStringLiteral("folderPreview"));
    folderPreview_->setAccessibleName(QStringLiteral("Folder Select Window"));
    for (QListWidget* list : {filePreview_, folderPreview_}) {
        // For display only: nothing in them can be selected.
        list->setSelectionMode(QAbstractItemView::NoSelection);
        // Rows as wide as the extent the form works out, so the horizontal
        // scroll bar covers exactly that.
        list->setItemDelegate(new ExtentDelegate(list));
        list->setUniformItemSizes(true);
        // Long names stay whole and are reached by scrolling, not shortened with dots.
        list->setTextElideMode(Qt::ElideNone);
        list->setMinimumSize(200, 260);
        layout->addWidget(list, 1);
    }
    auto* filterLabel = makeLabel(QStringLiteral("filterLabel"), QStringLiteral("File Specification Filter"), column);
    filterLabel->setToolTip(QStringLiteral("Enter a file specification."));
    layout->addWidget(filterLabel);
    filter_ = new QLineEdit(column);
    filter_->setObjectName(QStringLiteral("filterBox"));
    filter_->setAccessibleName(filterLabel->text());
    filter_->setToolTip(filterLabel->toolTip());
    filterLabel->setBuddy(filter_);
    // textChanged also fires for setText, so without the test showForm's own write would come back
    // as a user's edit.
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (!showing_) act([&] { form_.setFilter(text); });
    });
    layout->addWidget(filter_);
    renameFiles_ = addCheckBox(QStringLiteral("renameFiles"), QStringLiteral("Rename Files"), {});
    renameFolders_ = addCheckBox(QStringLiteral("renameFolders"), QStringLiteral("Rename Folders"), {});
    connect(renameFiles_, &QCheckBox::clicked, this, [this](bool on) { act([&] { form_.setRenameFiles(on); }); });
    connect(renameFolders_, &QCheckBox::clicked, this, [this](bool on) { act([&] { form_.setRenameFolders(on); }); });
    layout->addWidget(renameFiles_);
    layout->addWidget(renameFolders_);
    return column;
}

QWidget* BatchSettingsWindow::buildRightColumn() {
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    pageCaption_ = makeLabel(QStringLiteral("pageCaption"), form_.pageCaption, column);
    layout->addWidget(pageCaption_);
    auto* pageButtons = new QHBoxLayout;
    const std::pair<const char*, CommandPage> buttons[] = {{"Files", CommandPage::TextCommands},
                                                           {"Number", CommandPage::NumberCommands},
                                                           {"Attrib", CommandPage::AttributeCommands}};
    for (const auto& [caption, page] : buttons) {
        // The object name comes from the caption: "Files" gives "filesPageButton". Changing a
        // caption therefore changes the name the button is found by.
        QPushButton* button = addButton(QString::fromLatin1(caption).toLower() + QStringLiteral("PageButton"),
                                        QString::fromLatin1(caption), {});
        // The page is captured as a copy under its own name, because C++17 does not let a lambda
        // capture a structured binding directly.
        connect(button, &QPushButton::clicked, this, [this, page = page] { act([&] { form_.pressPage(page); }); });
        pageButtons->addWidget(button);
    }
    // The row of buttons has no parent widget until now; adding it to the column's layout is what
    // moves the buttons into the column.
    layout->addLayout(pageButtons);
    pages_ = new QStackedWidget(column);
    pages_->setObjectName(QStringLiteral("commandPages"));
    pages_->setAccessibleName(QStringLiteral("Command Pages"));
    const CommandPageControls::Pages pages = CommandPageControls::makePages(pages_);
    // The order of adding fixes each page's index, and showForm relies on it: 0 for text, 1 for
    // numbers, 2 for attributes.
    for (QWidget* page : pages) pages_->addWidget(page);
    commandControls_ = std::make_unique<CommandPageControls>(pages, ControlNames::Boxes);
    commandControls_->placeInGrids();
    // The window's own filters; no key here enables a button.
    commandControls_->filterKeys([this](CommandField field, QChar c) { return form_.acceptsKey(field, c); }, {});
    // The fields are given form_.commands as the target of their changes, so these edits have no
    // handler in this class.
    commandControls_->writeChangesTo(form_.commands);
    layout->addWidget(pages_);

    QPushButton* clear = addButton(QStringLiteral("clearCommandsButton"), QStringLiteral("Clear Commands"),
                                   QStringLiteral("Click to clear all rename commands."));
    connect(clear, &QPushButton::clicked, this, [this] { act([&] { form_.ClearCommands(); }); });
    layout->addWidget(clear);

    simulation_ = addCheckBox(QStringLiteral("simulationModeBox"), QStringLiteral("Simulation Mode"),
                              QStringLiteral("Click To Enable Or Disable \"Simulation Mode\""));
    rename_ = addCheckBox(QStringLiteral("renameBox"), QStringLiteral("Rename"),
                          QStringLiteral("Click to auto \"Rename\" your selected files."));
    copyAs_ = addCheckBox(QStringLiteral("copyAsBox"), QStringLiteral("Copy As"),
                          QStringLiteral("Click to auto \"Copy As\" your selected files."));
    closeAfter_ = addCheckBox(QStringLiteral("closeAfterBox"), QStringLiteral("Close After last Rename Command"),
                              QStringLiteral("Click to exit TessaVane after last auto rename command is complete."));
    // Simulation and Close After store their flag as it is. Rename and Copy As go through the
    // form's setters inside act.
    connect(simulation_, &QCheckBox::clicked, this, [this](bool on) { form_.simulation = on; });
    connect(rename_, &QCheckBox::clicked, this, [this](bool on) { act([&] { form_.setRename(on); }); });
    connect(copyAs_, &QCheckBox::clicked, this, [this](bool on) { act([&] { form_.setCopyAs(on); }); });
    connect(closeAfter_, &QCheckBox::clicked, this, [this](bool on) { form_.closeAfter = on; });
    for (QCheckBox* box : {simulation_, rename_, copyAs_, closeAfter_}) layout->addWidget(box);

    auto* picture = new QLabel(column);
    picture->setObjectName(QStringLiteral("programPicture"));
    picture->setAccessibleName(QStringLiteral("TessaVane"));
    picture->setPixmap(QApplication::windowIcon().pixmap(32, 32));
    layout->addWidget(picture);
    layout->addWidget(makeLabel(QStringLiteral("nameLabel"), QStringLiteral("TessaVane"), column));
    layout->addWidget(makeLabel(QStringLiteral("versionLabel"), programVersionText(), column));

    settingSelector_ = new QComboBox(column);
    settingSelector_->setObjectName(QStringLiteral("settingSelector"));
    settingSelector_->setAccessibleName(QStringLiteral("Setting"));
    settingSelector_->setEditable(true);
    // The user may type a name that is not listed; NoInsert keeps Enter from adding it to the
    // list.
    settingSelector_->setInsertPolicy(QComboBox::NoInsert);
    settingSelector_->addItems(BatchSettingsForm::settingNames());
    // Typing and picking both change the current text, so the form follows either. The connection
    // is made after addItems, because filling an empty box selects its first entry and would
    // otherwise overwrite the form's name.
    connect(settingSelector_, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        if (!showing_) form_.settingName = text;
    });
    layout->addWidget(settingSelector_);

    QPushButton* save = addButton(QStringLiteral("saveSettingButton"), QStringLiteral("Save Setting"),
                                  QStringLiteral("Saves selected setting."));
    getSetting_ = addButton(QStringLiteral("getSettingButton"), QStringLiteral("Get Setting"),
                            QStringLiteral("Gets selected setting."));
    QPushButton* clearSetting = addButton(QStringLiteral("clearSettingButton"), QStringLiteral("Clear Setting"),
                                          QStringLiteral("Clears selected setting."));
    QPushButton* done =
        addButton(QStringLiteral("doneButton"), QStringLiteral("Done"), QStringLiteral("Exits Startup Settings"));
    connect(save, &QPushButton::clicked, this, [this] { act([&] { form_.SaveSetting(); }); });
    connect(getSetting_, &QPushButton::clicked, this, [this] { act([&] { form_.GetSetting(); }); });
    connect(clearSetting, &QPushButton::clicked, this, [this] { act([&] { form_.ClearSetting(); }); });
    // The form finishes first, then the window closes. This handler does not use act, unlike the
    // other three buttons in this group.
    connect(done, &QPushButton::clicked, this, [this] {
        form_.Done();
        close();
    });
    for (QPushButton* button : {save, getSetting_, clearSetting, done}) layout->addWidget(button);
    layout->addStretch(1);
    return column;
}

void BatchSettingsWindow::open() {
    // A window already on screen is just raised. Loading again here would replace what the user
    // has entered so far.
    if (isVisible()) return bringToFront(*this);
    // The mounted drives as they are now.
    showing_ = true;
    // The cast holds because buildLeftColumn creates this object as a DriveList. showing_ is set
    // around the reload so that changes to the entries are not taken for a choice of drive.
    static_cast<DriveList*>(driveList_)->reload();
    showing_ = false;
    // Loaded before the window is shown, so that it does not appear with the values of its last
    // use.
    act([&] { form_.load(main_); });
    showCentred(*this);
}

void BatchSettingsWindow::showTree() {
    // The root is set only when it differs, as setting it again could collapse folders the user
    // has opened. An empty root leaves the tree as it is. Index (0, 0) is the single top entry,
    // expanded so that its subfolders show at once.
    if (folderModel_->rootFolder() != form_.treeRoot && !form_.treeRoot.isEmpty()) {
        folderModel_->setRootFolder(form_.treeRoot);
        folderTree_->expand(folderModel_->index(0, 0));
    }
    // A folder the model cannot find gives an invalid index, and the present selection then stays.
    // One that is already current is skipped too, so a refresh does not scroll the tree away from
    // where the user left it.
    const QModelIndex selected = folderModel_->indexOfFolder(form_.treeFolder);
    if (selected.isValid() && folderTree_->currentIndex() != selected) {
        // Expands the ancestors from the nearest one up and not the folder itself. With root "/"
        // and folder "/a/b", it opens "/a", then "/", and ends at the invalid parent above the top
        // entry.
        for (QModelIndex up = selected.parent(); up.isValid(); up = up.parent()) folderTree_->expand(up);
        folderTree_->setCurrentIndex(selected);
        folderTree_->scrollTo(selected);
    }
}

// The list's rows take the extent; uniform rows are measured once, so the
// view measures again when it changes.
void BatchSettingsWindow::showExtent(QListWidget* list, int extent) {
    // The cast relies on buildMiddleColumn having given both preview lists an ExtentDelegate; a
    // list with another delegate must not be passed in.
    auto* delegate = static_cast<ExtentDelegate*>(list->itemDelegate());
    if (delegate->extent() == extent) return;
    delegate->setExtent(extent);
    list->doItemsLayout();
}

// Copies every shown value from the form, with showing_ set from the first write to the last. A
// return added in between would leave the flag set, and the guarded handlers would then ignore the
// user's drive, folder, filter and setting name.
void BatchSettingsWindow::showForm() {
    showing_ = true;
    const BatchSettingsForm& f = form_;
    // A drive missing from the list, such as one no longer mounted, is added first. Otherwise
    // findText would give -1 and the box would show no drive at all.
    if (driveList_->findText(f.drive) < 0) driveList_->addItem(f.drive);
    driveList_->setCurrentIndex(driveList_->findText(f.drive));
    showTree();
    recurse_->setChecked(f.recurse);
    previewCaption_->setText(f.previewCaption);
    previewCaption_->setAccessibleName(f.previewCaption);
    setItems(filePreview_, f.filePreview);
    setItems(folderPreview_, f.folderPreview);
    // The extents follow the items, so that a new layout measures the rows now in the list.
    showExtent(filePreview_, f.filePreviewExtent);
    showExtent(folderPreview_, f.folderPreviewExtent);
    // Both lists are filled each time but one flag shows exactly one of them, so switching needs
    // no refill.
    filePreview_->setVisible(!f.folderPreviewShown);
    folderPreview_->setVisible(f.folderPreviewShown);
    // setText moves the cursor to the end and clears the undo history. Writing only a different
    // text lets the user go on typing in the middle of the filter.
    if (filter_->text() != f.filter) filter_->setText(f.filter);
    renameFiles_->setChecked(f.renameFiles);
    renameFolders_->setChecked(f.renameFolders);
    renameFolders_->setEnabled(f.renameFoldersEnabled);
    pageCaption_->setText(f.pageCaption);
    pageCaption_->setAccessibleName(f.pageCaption);
    // Turns the form's page into the index given by the order of adding in buildRightColumn.
    // NumberCommands gives 1, and a page that is neither text nor number gives 2.
    pages_->setCurrentIndex(f.page == CommandPage::TextCommands ? 0 : f.page == CommandPage::NumberCommands ? 1 : 2);
    commandControls_->show(f.commands);
    commandControls_->enableFileFields(f.fileFieldsEnabled);
    simulation_->setChecked(f.simulation);
    simulation_->setEnabled(f.simulationEnabled);
    rename_->setChecked(f.rename);
    copyAs_->setChecked(f.copyAs);
    copyAs_->setEnabled(f.copyAsEnabled);
    closeAfter_->setChecked(f.closeAfter);
    getSetting_->setEnabled(f.getSettingEnabled);
    // Left alone when equal, for the same reason as the filter: the box is editable, and the user
    // may be typing in it.
    if (settingSelector_->currentText() != f.settingName) settingSelector_->setCurrentText(f.settingName);
    showing_ = false;
}

}  // namespace tv
