/*
 * Turns page clicks and typed keys into enabled flags and a heading stored in the AppState. The
 * page and typing handlers write the same Rename and Copy As flags, so the latest call decides
 * what they hold. No handler here runs a command.
 */
#include "runs/CommandPages.h"

namespace tv {

QString commandPageHeading(CommandPage page) {
    switch (page) {
    case CommandPage::NumberCommands: return QStringLiteral("Number Commands");
    case CommandPage::AttributeCommands: return QStringLiteral("Attribute Commands");
    // Leaves the switch for the shared return, which also catches a value outside the enumerators.
    case CommandPage::TextCommands: break;
    }
    return QStringLiteral("Rename Commands");
}

void ShowCommandPage(AppState& state, CommandPage page) {
    state.page = page;
    state.pageView.heading = commandPageHeading(page);
    SelectionView& view = state.selection.view;
    const bool folders = state.selection.renameList.mode() == ListMode::Folders;
    if (page == CommandPage::TextCommands) {
        state.pageView.simulationEnabled = true;
        view.renameEnabled = true;
        view.copyAsEnabled = true;
        return;
    }
    // The number and attribute pages never copy; in folders mode they do
    // not rename either. The box keeps its check mark while disabled.
    state.pageView.simulationEnabled = page == CommandPage::NumberCommands;
    // Outside folders mode the flag keeps what earlier calls left; it is not switched on here.
    if (folders) view.renameEnabled = false;
    view.copyAsEnabled = false;
}

void CommandKeyTyped(AppState& state, CommandField field) {
    switch (field) {
    case CommandField::Prefix:
    case CommandField::Suffix:
    case CommandField::Search:
    case CommandField::Replace:
    case CommandField::Ext:
    case CommandField::PrefixNum:
    case CommandField::SuffixNum:
    case CommandField::SearchNum:
    case CommandField::ExtNum:
        break;
    default:
        return;
    }
    // An empty list leaves both flags as they were rather than clearing them.
    if (!state.selection.renameList.files().empty()) {
        state.selection.view.renameEnabled = true;
        state.selection.view.copyAsEnabled = true;
    }
    state.pageView.clearEnabled = true;
}

// Like CommandKeyTyped, this only turns flags on; of the functions here, ShowCommandPage alone
// turns any off.
void CaseKeyTyped(AppState& state) {
    state.selection.view.renameEnabled = true;
    state.selection.view.copyAsEnabled = true;
    state.pageView.clearEnabled = true;
}

}  // namespace tv
