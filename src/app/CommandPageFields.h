#pragma once

#include <vector>

#include <QString>
#include <QStringList>

#include "core/CommandSet.h"

// The controls of the three command pages, one row each: which field it
// shows, its name, the label beside it, its tooltip, its place on the page,
// the key filter it takes and whether it needs files. The main window, the
// simulation window and the batch settings window all build their pages from
// this one table, so adding a field to a page is one row and the windows
// cannot drift apart.
namespace tv {

enum class FieldControl { Edit, Choice, Check };

struct CommandPageField {
    CommandPage page = CommandPage::TextCommands;
    FieldControl control = FieldControl::Edit;
    // The name every window's control is built from: "prefix" becomes
    // "prefixEdit" on the main window's pages and "prefixBox" on the batch
    // settings window's (see controlName).
    const char* name = "";
    QString label;                          // beside an edit or choice; a check box's caption
    QString accessibleName;                 // the label, or what the control is where it has none
    QString toolTip;
    QString CommandSet::*text = nullptr;    // Edit and Choice
    bool CommandSet::*flag = nullptr;       // Check
    QStringList choices;                    // Choice, in display order
    // Edit: the box's typed-key filter and the buttons typing into it enables.
    CommandField field = CommandField::Prefix;
    // Choice: typing over its text enables buttons (Case), so its text box
    // takes the key filter too.
    bool typingEnables = false;
    // The control stands where the other rows have their label (Ext Mode);
    // its label is there for screen readers only and never shown.
    bool inLabelColumn = false;
    bool fileOnly = false;                  // disabled while the rename list shows folders
    int row = 0;                            // Edit and Choice: row of the page; Check: top in twips
    double width = 0;                       // Check: width in twips
};

const std::vector<CommandPageField>& commandPageFields();

// How a window names its page controls: the main and simulation windows by
// the kind of control ("prefixEdit", "modeCombo", "readOnlyCheck"), the batch
// settings window as boxes ("prefixBox"). A control's label is its name
// followed by "Label".
enum class ControlNames { ByKind, Boxes };
QString controlName(const CommandPageField& field, ControlNames names);

// Layout of a page, in twips within its 3000 x 3360 area.
namespace pagelayout {
inline constexpr double kPageWidth = 3000;
inline constexpr double kPageHeight = 3360;
inline constexpr double kLabelLeft = 60;
inline constexpr double kLabelWidth = 1740;
inline constexpr double kBoxLeft = 1830;
inline constexpr double kBoxWidth = 1110;
inline constexpr double kBoxHeight = 285;
inline constexpr double kTop = 60;
inline constexpr double kTextStep = 360;
inline constexpr double kNumberStep = 330;
inline constexpr double kCheckLeft = 240;
}  // namespace pagelayout

}  // namespace tv
