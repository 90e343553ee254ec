/*
 * Builds the one table that describes the controls of the text, number and attribute pages. Small
 * maker functions fill a row for an edit box, a choice or a check box, and wrappers adjust a
 * finished row where a control departs from the usual layout or naming. The table is put together
 * on first use and shared from then on; it holds no entered values, just a CommandSet member
 * pointer per row that tells where the value lives. Control names are derived from the same rows,
 * so a lookup by name depends on them too.
 */
#include "app/CommandPageFields.h"

namespace tv {

namespace {

// Leaves control at its default, FieldControl::Edit. The name is kept as a bare pointer, so it has
// to outlive the table, as the string literals in buildFields() do.
CommandPageField edit(CommandPage page, int row, const char* name, CommandField field, const QString& label,
                      const QString& tip, QString CommandSet::*member, bool fileOnly) {
    CommandPageField f;
    f.page = page;
    f.name = name;
    f.label = f.accessibleName = label;
    f.toolTip = tip;
    f.text = member;
    f.field = field;
    f.fileOnly = fileOnly;
    f.row = row;
    return f;
}

// Takes no tooltip, and field keeps its default of Prefix, which means nothing for a choice: look
// at control before relying on field.
CommandPageField choice(CommandPage page, int row, const char* name, const QString& label,
                        QString CommandSet::*member, const QStringList& choices, bool fileOnly) {
    CommandPageField f;
    f.page = page;
    f.control = FieldControl::Choice;
    f.name = name;
    f.label = f.accessibleName = label;
    f.text = member;
    f.choices = choices;
    f.fileOnly = fileOnly;
    f.row = row;
    return f;
}

// Here row carries the top edge in twips, not a row number. The value is reached through flag
// while text stays null, so code must check control before it follows either pointer.
CommandPageField check(int top, double width, const char* name, const QString& caption, bool CommandSet::*member) {
    CommandPageField f;
    f.page = CommandPage::AttributeCommands;
    f.control = FieldControl::Check;
    f.name = name;
    f.label = f.accessibleName = caption;
    f.flag = member;
    f.fileOnly = true;
    f.row = top;
    f.width = width;
    return f;
}

// Ext Mode stands where the other rows have their label.
CommandPageField inLabelColumn(CommandPageField f) {
    f.inLabelColumn = true;
    return f;
}

// The box beside Ext Mode has no label of its own.
CommandPageField heardAs(CommandPageField f, const QString& accessibleName) {
    f.accessibleName = accessibleName;
    return f;
}

// Typing over the Case text enables buttons.
CommandPageField typingEnables(CommandPageField f) {
    f.typingEnables = true;
    return f;
}

std::vector<CommandPageField> buildFields() {
    using C = CommandSet;
    using F = CommandField;
    const CommandPage text = CommandPage::TextCommands;
    // This page has ten rows, hence its tighter step: from kTop 60 at kNumberStep 330, row 9
    // starts at 3030 and its 285 high box ends at 3315, within the page height of 3360. At
    // kTextStep 360 it would end at 3585.
    const CommandPage number = CommandPage::NumberCommands;
    // Two rows of the text page share row 7: the extension mode takes the label column, which
    // leaves the box column to the extension itself. That box has an empty label, so without
    // heardAs() its accessible name would be empty as well.
    return {
        edit(text, 0, "prefix", F::Prefix, "Add Prefix",
             "Enter characters to be added to the beginning of the file name.", &C::prefix, false),
        edit(text, 1, "suffix", F::Suffix, "Add Suffix", "Enter characters to be added to the end of the file name.",
             &C::suffix, false),
        edit(text, 2, "search", F::Search, "Search For", "Enter characters to be searched for.", &C::search, false),
        edit(text, 3, "replace", F::Replace, "Replace With", "Enter characters to replace searched characters.",
             &C::replace, false),
        choice(text, 4, "mode", "Replace Mode", &C::mode, modeChoices(), false),
        edit(text, 5, "remove", F::Remove, "Number of Characters To Remove",
             "Enter number of characters you wish to remove from file name.", &C::remove, false),
        edit(text, 6, "startPos", F::StartPos, "Add, Search, Remove Start Pos'n",
             "Enter position number you wish to start adding, searching or removing at.", &C::startPos, false),
        inLabelColumn(choice(text, 7, "extMode", "Extension mode", &C::extMode, extModeChoices(), true)),
        heardAs(edit(text, 7, "ext", F::Ext, {},
                     "Enter characters if you wish to change the extension of the file name.", &C::ext, true),
                "Extension"),
        typingEnables(choice(text, 8, "case", "Case", &C::caseMode, caseChoices(), false)),

        edit(number, 0, "prefixNum", F::PrefixNum, "Add Prefix#",
             "Enter a starting number that will be added to the beggining of files.", &C::prefixNum, true),
        edit(number, 1, "suffixNum", F::SuffixNum, "Add Suffix#",
             "Enter a starting number that will be added to the end of files.", &C::suffixNum, true),
        edit(number, 2, "extNum", F::ExtNum, "Add Ext.#",
             "Enter a starting number that will be added to the extension of files.", &C::extNum, true),
        edit(number, 3, "searchNum", F::SearchNum, "Start Search#", "Enter starting number to be searched for.",
             &C::searchNum, true),
        edit(number, 4, "endNum", F::EndNum, "End Search#", "Enter last number to be searched for.", &C::endNum,
             true),
        edit(number, 5, "replaceNum", F::ReplaceNum, "Replace#",
             "Enter starting number that will replace searched numbers.", &C::replaceNum, true),
        edit(number, 6, "incBy", F::IncBy, "Increment By", "Enter a number to increment by.", &C::incBy, true),
        choice(number, 7, "whileAddingNumb", "While Adding #'s", &C::whileAddingNumb, whileAddingNumbChoices(), true),
        edit(number, 8, "leading0", F::Leading0, "Leading Text / 0's",
             "Enter any leading text or zero's to be added while numbering.", &C::leading0, true),
        edit(number, 9, "trailing0", F::Trailing0, "Trailing Text /0's",
             "Enter any trailiing text or zero's to be added while numbering.", &C::trailing0, true),

        check(300, 2000, "readOnly", "Read Only", &C::setReadOnly),
        check(660, 2000, "hidden", "Hidden", &C::setHidden),
        check(1020, 2000, "archive", "Archive", &C::setArchive),
        check(1380, 2000, "system", "System", &C::setSystem),
        check(1980, 2880, "addToAttrib", "Add To Current Attribute Setting", &C::addToAttrib),
    };
}

}  // namespace

const std::vector<CommandPageField>& commandPageFields() {
    // Built on the first call and constant afterwards, so references and pointers to its rows stay
    // valid until the program ends.
    static const std::vector<CommandPageField> fields = buildFields();
    return fields;
}

QString controlName(const CommandPageField& field, ControlNames names) {
    // "Box" is the ending for ControlNames::Boxes whatever the kind, so the row "mode" gives
    // "modeBox" there and "modeCombo" by kind. A FieldControl value without a case below would get
    // "Box" in both.
    const char* kind = "Box";
    if (names == ControlNames::ByKind) {
        switch (field.control) {
        case FieldControl::Edit: kind = "Edit"; break;
        case FieldControl::Choice: kind = "Combo"; break;
        case FieldControl::Check: kind = "Check"; break;
        }
    }
    return QString::fromLatin1(field.name) + QString::fromLatin1(kind);
}

}  // namespace tv
