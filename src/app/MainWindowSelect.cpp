// The left of the main window: drive list, folder tree, Recurse Folders and
// the select window with its filter and mode button.
#include <QComboBox>
#include <QFont>
#include <QHeaderView>
#include <QItemSelection>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>

#include "app/DriveList.h"
#include "app/FolderTreeModel.h"
#include "app/Icons.h"
#include "app/ListModels.h"
#include "app/MainWindow.h"
#include "app/Twips.h"

namespace tv {

namespace {

// Builds the left of the window and shows the selection's drive, folder tree, filter and select
// lists. User events change state_->selection and are then shown again: by showState for a new
// drive, folder, recursion or mode, and by showSelectLists alone for a typed filter. In the other
// direction, showSelectWindow copies the state into the widgets and ends in showSelectLists.
// Handlers that also hear changes made by code return at once while updating_ is on, so the flag
// must be on while the state is being shown.
QLabel* boldCaption(const QString& text, QWidget* parent, const char* objectName) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(objectName));
    label->setAccessibleName(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// A caption sized to its text from its design position.
void placeSizedToText(QLabel* label, double left, double top, double height) {
    // The size hint is in pixels, so it is turned into twips, with 2 pixels to spare. The font
    // must be final by now, as boldCaption sees to.
    const double width = (label->sizeHint().width() + 2) * kTwipsPerPixel;
    placeTwips(label, left, top, width, height);
}

}  // namespace

void MainWindow::buildSelectWindow() {
    Selection& sel = state_->selection;

    // The list gets a function instead of a fixed set of names, so the drives are asked for each
    // time it is called.
    driveCombo_ = new DriveList([this] { return state_->fs.ListDrives(); }, content_);
    driveCombo_->setObjectName(QStringLiteral("driveCombo"));
    driveCombo_->setAccessibleName(QStringLiteral("Drive"));
    placeTwips(driveCombo_, -15, 120, 1815, 315, HeightRule::Scales);
    // activated is sent when the user picks an entry, not by setCurrentIndex, so showing the drive
    // in showSelectWindow does not come back here.
    connect(driveCombo_, &QComboBox::activated, this, [this](int index) {
        // Picking the drive already shown changes nothing: the tree, a
        // recursive search's results and the selections stay.
        const QString drive = driveCombo_->itemText(index);
        if (updating_ || drive == state_->selection.driveText) return;
        state_->selection.ChangeDrive(drive);
        showState();
    });

    treeModel_ = new FolderTreeModel(state_->fs, this);
    folderTree_ = new QTreeView(content_);
    folderTree_->setObjectName(QStringLiteral("folderTree"));
    folderTree_->setAccessibleName(QStringLiteral("Folder Tree"));
    folderTree_->setModel(treeModel_);
    folderTree_->setHeaderHidden(true);
    folderTree_->setSelectionMode(QAbstractItemView::SingleSelection);
    folderTree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The column grows with its longest name and, with the last section not stretched, may be
    // wider than the view. The scroll bar then appears and names are not cut off.
    folderTree_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    folderTree_->header()->setStretchLastSection(false);
    folderTree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    placeTwips(folderTree_, 0, 465, 1815, 5340, HeightRule::Scales);
    // Connected after setModel, because that call gives the view its selection model.
    // currentChanged covers mouse and keyboard alike.
    connect(folderTree_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                // No current row is left when the tree is emptied or reset, and then there is no
                // folder to select.
                if (updating_ || !current.isValid()) return;
                // SelectFolder takes no argument and works on selectedFolder, so the folder has to
                // be set first.
                state_->selection.selectedFolder = treeModel_->folderOf(current);
                state_->selection.SelectFolder();
                showState();
            });

    recurseButton_ = new QPushButton(QStringLiteral("Recurse Folders"), content_);
    recurseButton_->setObjectName(QStringLiteral("recurseButton"));
    recurseButton_->setAccessibleName(QStringLiteral("Recurse Folders"));
    recurseButton_->setToolTip(QStringLiteral("Click to find subdir files that match \"File Specification Filter\""));
    placeTwips(recurseButton_, 15, 5850, 1770, 345);
    connect(recurseButton_, &QPushButton::clicked, this, [this] {
        state_->selection.RecurseFolders();
        showState();
    });

    selectHeading_ = boldCaption(sel.view.heading, content_, "selectHeading");
    placeSizedToText(selectHeading_, 1890, 225, 195);

    // The models look up count and text in the state through these functions, so the lists must be
    // reloaded whenever the state's entries change.
    fileSelectModel_ = new StateListModel(
        [this] { return static_cast<int>(state_->selection.selectList.files.size()); },
        [this](int i) { return state_->selection.selectList.files[static_cast<std::size_t>(i)].name; }, this);
    folderSelectModel_ = new StateListModel(
        [this] { return static_cast<int>(state_->selection.selectList.folders.size()); },
        [this](int i) { return state_->selection.selectList.folders[static_cast<std::size_t>(i)].path; }, this);
    fileSelectList_ = new StateListView(content_);
    fileSelectList_->setObjectName(QStringLiteral("fileSelectList"));
    fileSelectList_->setAccessibleName(QStringLiteral("File Select Window"));
    fileSelectList_->setModel(fileSelectModel_);
    placeTwips(fileSelectList_, 1845, 480, 1800, 4545, HeightRule::Scales);
    folderSelectList_ = new StateListView(content_);
    folderSelectList_->setObjectName(QStringLiteral("folderSelectList"));
    folderSelectList_->setAccessibleName(QStringLiteral("Folder Select Window"));
    folderSelectList_->setModel(folderSelectModel_);
    placeTwips(folderSelectList_, 1845, 465, 1800, 4545, HeightRule::Scales);
    for (StateListView* list : {fileSelectList_, folderSelectList_}) {
        // Taken by value into the handler, which serves both lists and needs it to know whose
        // entries to mark.
        const bool folders = list == folderSelectList_;
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                [this, folders](const QItemSelection& selected, const QItemSelection& deselected) {
                    selectListSelectionChanged(folders, selected, deselected);
                });
        // The press has already selected the row, and selectListSelectionChanged has marked it in
        // the state, so AddSelected includes it.
        connect(list, &QAbstractItemView::doubleClicked, this, [this] {
            state_->selection.AddSelected();
            showRenameList();
            showButtons();
        });
    }

    filterCaption_ = boldCaption(QStringLiteral("File Specification Filter"), content_, "filterCaption");
    filterCaption_->setToolTip(QStringLiteral("Enter a file specification."));
    placeSizedToText(filterCaption_, 1860, 5325, 210);
    filterEdit_ = new QLineEdit(sel.filter, content_);
    filterEdit_->setObjectName(QStringLiteral("filterEdit"));
    filterEdit_->setAccessibleName(QStringLiteral("File Specification Filter"));
    filterCaption_->setBuddy(filterEdit_);
    placeTwips(filterEdit_, 1860, 5520, 1800, 285);
    // textChanged also comes when showSelectWindow calls setText, hence the check of updating_;
    // without it, showing a filter would set it again.
    connect(filterEdit_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (updating_) return;
        state_->selection.setFilter(text);
        // Only the two select lists are shown again on each keystroke. The flag keeps the reload
        // and the new selection from reaching selectListSelectionChanged as if the user had made
        // them.
        updating_ = true;
        showSelectLists();
        updating_ = false;
    });

    modeButton_ = new QPushButton(sel.view.modeButtonCaption, content_);
    modeButton_->setObjectName(QStringLiteral("modeButton"));
    modeButton_->setAccessibleName(sel.view.modeButtonCaption);
    placeTwips(modeButton_, 1860, 5850, 1800, 345);
    connect(modeButton_, &QPushButton::clicked, this, [this] {
        // The switch is given the commands along with the selection, so the whole window is shown
        // again, not just the lists.
        state_->selection.ToggleFolderMode(state_->commands);
        showState();
    });
}

void MainWindow::showSelectWindow() {
    const Selection& sel = state_->selection;
    // A drive missing from the list is added first. Otherwise findText in the next statement would
    // give -1 and leave the box without a choice.
    if (driveCombo_->findText(sel.driveText) < 0) driveCombo_->addItem(driveIcon(), sel.driveText);
    driveCombo_->setCurrentIndex(driveCombo_->findText(sel.driveText));

    // The root is set only when it differs, so the branches the user has opened stay open. After a
    // change the root's row is expanded to show its folders.
    if (treeModel_->rootFolder() != sel.treeRoot) {
        treeModel_->setRootFolder(sel.treeRoot);
        folderTree_->expand(treeModel_->index(0, 0));
    }
    const QModelIndex folder = treeModel_->indexOfFolder(sel.selectedFolder);
    // Nothing is done for a folder the tree does not have, or for one already current, so the tree
    // does not scroll without need.
    if (folder.isValid() && folder != folderTree_->currentIndex()) {
        // Opens each folder above the target, from the nearest upwards: for /a/b/c that is /a/b,
        // then /a, then /. The target's own branch is left as it is.
        for (QModelIndex up = folder.parent(); up.isValid(); up = up.parent()) folderTree_->expand(up);
        // This sends currentChanged, whose handler would select the folder again and call
        // showState. This method does not set updating_ itself, so the caller must have it on.
        folderTree_->setCurrentIndex(folder);
        folderTree_->scrollTo(folder);
    }

    // Setting the same text again would move the user's cursor to the end and lose the field's
    // undo steps, so it is done only for a different text.
    if (filterEdit_->text() != sel.filter) filterEdit_->setText(sel.filter);
    selectHeading_->setText(sel.view.heading);
    selectHeading_->setAccessibleName(sel.view.heading);
    // A new heading may be wider or narrower, so the width is measured again. Left, top and height
    // are read back from the label, which leaves the design position written in buildSelectWindow
    // alone.
    placeSizedToText(selectHeading_, twipsOf(selectHeading_).left(), twipsOf(selectHeading_).top(),
                     twipsOf(selectHeading_).height());
    modeButton_->setText(sel.view.modeButtonCaption);
    modeButton_->setAccessibleName(sel.view.modeButtonCaption);
    showSelectLists();
}

void MainWindow::showSelectLists() {
    const Selection& sel = state_->selection;
    // The rename list's mode also decides which select list is visible, so both sides always show
    // the same kind of entry.
    const bool files = sel.renameList.mode() == ListMode::Files;
    fileSelectList_->setVisible(files);
    folderSelectList_->setVisible(!files);
    // Both models are reloaded, the hidden one too, and before the selection is shown, which needs
    // indexes for the current rows.
    fileSelectModel_->reload();
    folderSelectModel_->reload();
    showSelectExtents();
    fileSelectList_->setToolTip(sel.view.selectListTooltip);
    folderSelectList_->setToolTip(sel.view.folderSelectTooltip);
    showSelectListSelection();
}

void MainWindow::takeMeasuredWidths() {
    if (status_.busy()) {
        // A question in the middle of a run: once it is over (a file run
        // takes a listing's at its end already).
        QTimer::singleShot(100, this, [this] { takeMeasuredWidths(); });
        return;
    }
    // False means there are no new widths to show. Otherwise both the select lists and the rename
    // lists take their extents from the state again.
    if (!state_->selection.takeMeasuredWidths()) return;
    showSelectExtents();
    showRenameListView();
}

void MainWindow::showSelectExtents() {
    fileSelectList_->setHorizontalExtent(state_->selection.view.fileSelectExtent);
    folderSelectList_->setHorizontalExtent(state_->selection.view.folderSelectExtent);
}

// The selection of both select lists from the state, in runs of selected
// entries, so a large list is selected in a few steps.
void MainWindow::showSelectListSelection() {
    const SelectList& list = state_->selection.selectList;
    auto apply = [](StateListView* view, auto&& selectedAt, std::size_t count) {
        // Each stretch of selected entries becomes one range. With rows 1, 2 and 5 selected out of
        // 6, i skips 0, end stops at 2 and gives 1 to 2, i goes on from 3, and the last range is 5
        // to 5.
        QItemSelection selection;
        std::size_t i = 0;
        while (i < count) {
            if (!selectedAt(i)) {
                ++i;
                continue;
            }
            // end is the last selected row of the stretch, inclusive; testing end + 1 against
            // count first keeps selectedAt within the list.
            std::size_t end = i;
            while (end + 1 < count && selectedAt(end + 1)) ++end;
            selection.select(view->model()->index(static_cast<int>(i), 0),
                             view->model()->index(static_cast<int>(end), 0));
            i = end + 1;
        }
        // One call replaces the whole selection, so the view is not updated row by row. An empty
        // selection clears the list.
        view->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    };
    // The state's marks are read by reference while apply runs, and the hidden list gets its
    // selection as well.
    apply(fileSelectList_, [&](std::size_t i) { return list.files[i].selected; }, list.files.size());
    apply(folderSelectList_, [&](std::size_t i) { return list.folders[i].selected; }, list.folders.size());
}

void MainWindow::selectListSelectionChanged(bool folders, const QItemSelection& selected,
                                            const QItemSelection& deselected) {
    // Selections made by showSelectListSelection come from the state already and need no writing
    // back.
    if (updating_) return;
    SelectList& list = state_->selection.selectList;
    auto mark = [&](const QItemSelection& ranges, bool on) {
        for (const QItemSelectionRange& range : ranges)
            for (int row = range.top(); row <= range.bottom(); ++row) {
                const auto i = static_cast<std::size_t>(row);
                // The row is checked against the state's own list, so a row the state does not
                // have is passed over and nothing is written beyond the end.
                if (folders && i < list.folders.size()) list.folders[i].selected = on;
                if (!folders && i < list.files.size()) list.files[i].selected = on;
            }
    };
    // Only rows that changed arrive here. Moving from row 0 to rows 2 to 4 unmarks 0 and marks 2,
    // 3 and 4; the marks of all other entries stay untouched.
    mark(deselected, false);
    mark(selected, true);
    // Called after the marks are written, so it works on the new selection. The tooltips are then
    // read from the view; the lists already show the user's choice and are not reloaded.
    state_->selection.clickSelectList();
    fileSelectList_->setToolTip(state_->selection.view.selectListTooltip);
    folderSelectList_->setToolTip(state_->selection.view.folderSelectTooltip);
}

}  // namespace tv
