/*
 * Builds the question and title that a simulation step shows before it runs, from the pass and the
 * command fields as they were typed. There is one function each for renaming files, copying files
 * and renaming folders, and the simulations hand the result to passConfirmed. The functions keep
 * no state, and a pass without a question of its own gives an empty wording.
 */
#include "simulation/SimulationWording.h"

#include "runs/RunTexts.h"

namespace tv {

StepWording renameSimulationWording(Pass pass, const CommandSet& c) {
    switch (pass) {
    case Pass::PrefixNum: return {"Simulate Renaming Files Adding Prefix Number  " + c.prefixNum + ".. ??", {}};
    case Pass::SuffixNum: return {"Simulate renaming Files Adding Suffix Number  .." + c.suffixNum + " ??", {}};
    case Pass::ExtNum: return {"Simulate Renaming Files Adding Extension Number  .." + c.extNum + " ??", {}};
    case Pass::SearchNum:
        // Just the opening words differ between the simulations; the shared helper builds the
        // question from them and the three number fields.
        return {texts::searchNumbersQuestion("Simulate Searching for numbers between  ", c.searchNum, c.endNum,
                                             c.replaceNum),
                {}};
    case Pass::Prefix: return {"Simulate Renaming Files Adding Prefix  " + c.prefix + ".. ??", {}};
    case Pass::Suffix: return {"Simulate Renaming Files Adding Suffix  .." + c.suffix + " ??", {}};
    case Pass::SearchReplace:
        return {"Simulate Searching For " + c.mode + " of  " + c.search + "  And Replacing With  " + c.replace + "  ??",
                {}};
    case Pass::Remove:
        return {"Simulate Renaming Files Removing  " + c.remove + " Characters Starting at Position  " + c.startPos +
                    ".. ??",
                texts::kQuestionTitle};
    case Pass::Extension: return {"Simulate " + c.extMode + "  *." + c.ext + " ??", {}};
    case Pass::Case: return {QStringLiteral("Simulate Renaming Files To Selected Case"), {}};
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that checks enum switches can report a new Pass without a question.
    return {};
}

// Must give a question for each pass of the copy simulation's steps, since runStep uses whatever
// comes back without checking it.
StepWording copySimulationWording(Pass pass, const CommandSet& c) {
    switch (pass) {
    case Pass::PrefixNum: return {"Simulate Copying Files Adding Prefix Number  " + c.prefixNum + ".. ??", {}};
    case Pass::SuffixNum: return {"Simulate Copying Files Adding Suffix Number  .." + c.suffixNum + " ??", {}};
    case Pass::ExtNum: return {"Simulate Copying Files Adding Extension Number  .." + c.extNum + " ??", {}};
    case Pass::SearchNum:
        return {texts::searchNumbersQuestion("Simulate Copying Searching for numbers between  ", c.searchNum, c.endNum,
                                             c.replaceNum),
                {}};
    case Pass::Prefix: return {"Simulate Copying Files Adding Prefix  " + c.prefix + ".. ??", {}};
    case Pass::Suffix: return {"Simulate Copying Files Adding Suffix " + c.suffix + "..  ??", {}};
    case Pass::SearchReplace:
        return {"Simulate Copying files Searching For " + c.mode + " of  " + c.search + "  And Replace With  " +
                    c.replace + "  ??",
                {}};
    case Pass::Remove:
        return {"Simulate Copying Files Removing  " + c.remove + " Characters Starting at Position  " + c.startPos +
                    ".. ??",
                texts::kQuestionTitle};
    case Pass::Extension: return {"Simulate Copying Files " + c.extMode + "  To  *." + c.ext + " ??", {}};
    // Listed although it has no question, so that the switch still names every pass; it leaves by
    // the empty wording below.
    case Pass::Case: break;  // not a copy step
    }
    return {};
}

// All folder questions but the case one carry the question title.
StepWording folderSimulationWording(FolderPass pass, const CommandSet& c) {
    switch (pass) {
    case FolderPass::Prefix:
        return {"Simulate Renaming Folders Adding Prefix  " + c.prefix + ".. ??", texts::kQuestionTitle};
    case FolderPass::Suffix:
        return {"Simulate Renaming Folders Adding Suffix  .." + c.suffix + " ??", texts::kQuestionTitle};
    case FolderPass::SearchReplace:
        return {"Simulate Searching For " + c.mode + " of  " + c.search + "  And Replace With  " + c.replace + "  ??",
                texts::kQuestionTitle};
    case FolderPass::Case: return {QStringLiteral(" Simulate Renaming Folders To Selected Case"), {}};
    // simulateFolders returns before asking when no pass was chosen, so this case serves to
    // complete the switch.
    case FolderPass::None: break;
    }
    return {};
}

}  // namespace tv
