// The middle of the main window: Add / Add All / Remove / Remove All, the
// rename list (files or folders) with its drops, and the count below it.
#include <QFont>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>

#include "app/CommandPagesWidget.h"
#include "app/ListModels.h"
#include "app/MainWindow.h"
#include "app/Twips.h"
#include "app/WrappingButton.h"

namespace tv {

namespace {

// Builds the middle of the window and keeps it in step with state_->selection. Buttons, drops and
// double clicks first change the selection, then showRenameList reloads both models and
// showRenameListView sets extents, selected row, tooltips and count; showButtons follows. A click
// on an entry skips the reload, as the entries stay the same. The updating_ flag is on while these
// user-event paths change the lists, so that the resulting row signals are not taken for the
// user's clicks.
QString countName(const SelectionView& view) {
    return view.countLabel.isEmpty() ? view.countCaption : view.countCaption + QLatin1Char(' ') + view.countLabel;
}

}  // namespace

void MainWindow::buildRenameList() {
    struct ButtonSpec {
        // Points at the window's member, so the loop can store each new button in its own place.
        QPushButton** button;
        const char* object;
        const char* caption;
        // Kept apart from the caption, whose padding and arrows serve the wrapped layout and would
        // be poor to hear.
        const char* name;
        const char* tip;
        double top;
    };
    const ButtonSpec buttons[] = {
        {&addButton_, "addButton", "    Add             -->   ", "Add",
         "Checks for existing and adds files to \"Rename List Window\"", 735},
        {&addAllButton_, "addAllButton", "   Add All         -->   ", "Add All",
         "Checks for existing and adds all files to \"Rename List Window\"", 1470},
        {&removeButton_, "removeButton", " Remove        <--", "Remove",
         "Clears the selected file in the \"Rename List Window\"", 2415},
        {&removeAllButton_, "removeAllButton", " Remove      All  <--", "Remove All",
         "Clears the \"Rename List Window\"", 3120},
    };
    for (const ButtonSpec& spec : buttons) {
        auto* button = new WrappingButton(QString::fromLatin1(spec.caption), content_);
        button->setObjectName(QString::fromLatin1(spec.object));
        button->setAccessibleName(QString::fromLatin1(spec.name));
        button->setToolTip(QString::fromLatin1(spec.tip));
        // The four buttons share their left edge and size; only the top differs between the rows
        // of the table.
        placeTwips(button, 3690, spec.top, 855, 495);
        *spec.button = button;
    }
    // Despite its name it follows removals as well. The list is shown first, then the buttons. The
    // handlers capture it by value because it is a local that ends with this method.
    auto afterAdd = [this] {
        showRenameList();
        showButtons();
    };
    connect(addButton_, &QPushButton::clicked, this, [this, afterAdd] {
        state_->selection.AddSelected();
        afterAdd();
    });
    connect(addAllButton_, &QPushButton::clicked, this, [this, afterAdd] {
        state_->selection.AddAll();
        afterAdd();
    });
    connect(removeButton_, &QPushButton::clicked, this, [this, afterAdd] {
        state_->selection.RemoveSelected();
        afterAdd();
    });
    connect(removeAllButton_, &QPushButton::clicked, this, [this, afterAdd] {
        state_->selection.RemoveAll();
        afterAdd();
    });
    // Both start disabled; from then on showRenameListView sets them from view.removeEnabled and
    // view.removeAllEnabled.
    removeButton_->setEnabled(false);
    removeAllButton_->setEnabled(false);

    renameHeading_ = new QLabel(QStringLiteral("Rename List Window "), content_);
    renameHeading_->setObjectName(QStringLiteral("renameHeading"));
    renameHeading_->setAccessibleName(QStringLiteral("Rename List Window "));
    QFont bold = renameHeading_->font();
    bold.setBold(true);
    renameHeading_->setFont(bold);
    // The width is measured after the bold font is set, since bold text is wider. The size hint is
    // in pixels: a hint of 120 gives (120 + 2) * kTwipsPerPixel twips.
    placeTwips(renameHeading_, 4620, 225, (renameHeading_->sizeHint().width() + 2) * kTwipsPerPixel, 195);

    // The model is given two functions, one for the count and one for the text of a row, which
    // look into the state when called. After the state's list changes, reload() has to be called
    // so that the view follows.
    fileRenameModel_ = new StateListModel(
        [this] { return static_cast<int>(state_->selection.renameList.files().size()); },
        [this](int i) { return state_->selection.renameList.files().name(static_cast<std::size_t>(i)); }, this);
    folderRenameModel_ = new StateListModel(
        [this] { return static_cast<int>(state_->selection.renameList.folders().size()); },
        [this](int i) { return state_->selection.renameList.folders()[static_cast<std::size_t>(i)].path; }, this);
    fileRenameList_ = new RenameListView(content_);
    fileRenameList_->setObjectName(QStringLiteral("fileRenameList"));
    fileRenameList_->setModel(fileRenameModel_);
    folderRenameList_ = new RenameListView(content_);
    folderRenameList_->setObjectName(QStringLiteral("folderRenameList"));
    folderRenameList_->setModel(folderRenameModel_);
    // Both lists lie on the same spot; showRenameList makes just one of them visible, by the mode.
    for (RenameListView* list : {fileRenameList_, folderRenameList_}) {
        list->setAccessibleName(QStringLiteral("Rename List Window"));
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        placeTwips(list, 4590, 480, 1800, 4935, HeightRule::Scales);
        connect(list, &RenameListView::pathsDropped, this, &MainWindow::addDropped);
        // Needed beside currentRowChanged, which stays silent when the user clicks the row that is
        // already current.
        connect(list, &QAbstractItemView::clicked, this,
                [this](const QModelIndex& index) { renameEntryClicked(index.row()); });
        // Catches moves by keyboard too, and passes -1 when no row is current. The selection model
        // comes with setModel, so this connection has to be made after it.
        connect(list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) { renameEntryClicked(current.isValid() ? current.row() : -1); });
        // The press has already made the row current, and renameEntryClicked has told the state,
        // so RemoveSelected finds the row that was double-clicked.
        connect(list, &QAbstractItemView::doubleClicked, this, [this] {
            state_->selection.RemoveSelected();
            showRenameList();
            showButtons();
        });
    }

    countCaption_ = new QLabel(state_->selection.view.countCaption, content_);
    countCaption_->setObjectName(QStringLiteral("countCaption"));
    countCaption_->setAccessibleName(state_->selection.view.countCaption);
    countCaption_->setToolTip(QStringLiteral("Files you have selected to be renamed."));
    countCaption_->setFont(bold);
    countCaption_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeTwips(countCaption_, 4560, 5820, 1275, 255);
    countLabel_ = new QLabel(content_);
    countLabel_->setObjectName(QStringLiteral("countLabel"));
    countLabel_->setAccessibleName(countName(state_->selection.view));
    countLabel_->setFrameShape(QFrame::Box);
    countLabel_->setAlignment(Qt::AlignCenter);
    placeTwips(countLabel_, 5865, 5820, 555, 255);
}

void MainWindow::showRenameList() {
    // The old value is put back at the end, not plain false, so a caller that already has the flag
    // on keeps it on.
    const bool wasUpdating = updating_;
    updating_ = true;
    const bool files = state_->selection.renameList.mode() == ListMode::Files;
    fileRenameList_->setVisible(files);
    folderRenameList_->setVisible(!files);
    // The models are reloaded before showRenameListView, which asks for an index by row and needs
    // the new row count.
    fileRenameModel_->reload();
    folderRenameModel_->reload();
    showRenameListView();
    updating_ = wasUpdating;
}

// Extents, selection, tooltip and the count, as the state says.
void MainWindow::showRenameListView() {
    const SelectionView& view = state_->selection.view;
    const bool files = state_->selection.renameList.mode() == ListMode::Files;
    fileRenameList_->setHorizontalExtent(view.fileRenameExtent);
    folderRenameList_->setHorizontalExtent(view.folderRenameExtent);
    RenameListView* shown = files ? fileRenameList_ : folderRenameList_;
    const QModelIndex selected = shown->model()->index(view.renameListSelected, 0);
    // A valid index becomes the only selected row. When the model has no such row, the selection
    // and the current row are both cleared, so no stale entry stays marked.
    if (selected.isValid())
        shown->selectionModel()->setCurrentIndex(selected, QItemSelectionModel::ClearAndSelect);
    else
        shown->selectionModel()->clear();
    fileRenameList_->setToolTip(view.renameListTooltip);
    folderRenameList_->setToolTip(view.folderRenameTooltip);
    countCaption_->setText(view.countCaption);
    countCaption_->setAccessibleName(view.countCaption);
    countLabel_->setText(view.countLabel);
    // Heard with its caption: "Selected Files 3".
    countLabel_->setAccessibleName(countName(view));
    countLabel_->setAccessibleDescription(view.countLabel);
    removeButton_->setEnabled(view.removeEnabled);
    removeAllButton_->setEnabled(view.removeAllEnabled);
}

void MainWindow::renameEntryClicked(int row) {
    // Row changes made by the window itself end here; otherwise showing the state would count as a
    // click and change the state again.
    if (updating_) return;
    // The state is also told whether the attribute page is showing and gets the commands, which it
    // may fill in from the clicked entry.
    state_->selection.clickRenameEntry(row, state_->page == CommandPage::AttributeCommands, state_->commands);
    updating_ = true;
    showRenameListView();
    // Plain false is right here, because the method has already returned if the flag was on at the
    // start.
    updating_ = false;
    // The attribute boxes may have been read from the file.
    pages_->show(*state_);
    showButtons();
}

void MainWindow::addDropped(const QStringList& paths) {
    // The dropped paths go to the selection as they come; what ends up in the list is read back
    // from the state.
    state_->selection.AddDropped(paths);
    showRenameList();
    showButtons();
}

}  // namespace tv
