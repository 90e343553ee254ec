/*
 * Switches the selection to the file or folder list and brings the view's captions, count and
 * enabled states into line with it, all derived from the one mode asked for.
 */
#include "batch/ListModeSetUp.h"

namespace tv {

void setUpListMode(Selection& selection, StatusReporter& status, ListMode mode) {
    const bool folders = mode == ListMode::Folders;
    // Compared before setMode, after which both would be equal. When the mode stays the same, the
    // selected row and the Remove state are kept.
    if (selection.renameList.mode() != mode) {
        // The other list is shown now, and nothing of it is selected.
        selection.view.renameListSelected = -1;
        selection.view.removeEnabled = false;
    }
    selection.renameList.setMode(mode);
    SelectionView& view = selection.view;
    view.modeButtonCaption = folders ? QStringLiteral("Show Files") : QStringLiteral("Show Folders");
    view.heading = folders ? QStringLiteral("Folder Select Window") : QStringLiteral("File Select Window");
    view.fileOnlyFieldsEnabled = !folders;
    view.copyAsEnabled = !folders;
    status.setStatusText(folders ? QStringLiteral("Select Folders To Be Renamed")
                                 : QStringLiteral("Select Files To Be Renamed"));
    view.countCaption = folders ? QStringLiteral("Folders Selected") : QStringLiteral("Files Selected");
    const std::size_t count = folders ? selection.renameList.folders().size() : selection.renameList.files().size();
    view.countLabel = QString::number(count);
    view.removeAllEnabled = count > 0;
}

}  // namespace tv
