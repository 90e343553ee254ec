#include "app/CommandPageFields.h"

namespace tv {

namespace {

CommandPageField field(CommandPage page, FieldControl control, const char* object, const QString& label,
                       const QString& accessibleName, const QString& tip) {
    CommandPageField f;
    f.page = page;
    f.control = control;
    f.objectName = object;
    f.label = label;
    f.accessibleName = accessibleName;
    f.toolTip = tip;
    return f;
}

CommandPageField edit(CommandPage page, int row, const char* object, const QString& label, const QString& tip,
                      QString CommandSet::*member, bool fileOnly) {
    CommandPageField f = field(page, FieldControl::Edit, object, label, label, tip);
    f.text = member;
    f.fileOnly = fileOnly;
    f.row = row;
    return f;
}

CommandPageField choice(CommandPage page, int row, const char* object, const QString& label,
                        const QString& accessibleName, QString CommandSet::*member, const QStringList& choices,
                        bool fileOnly) {
    CommandPageField f = field(page, FieldControl::Choice, object, label, accessibleName, {});
    f.text = member;
    f.choices = choices;
    f.fileOnly = fileOnly;
    f.row = row;
    return f;
}

CommandPageField check(int top, const char* object, const QString& caption, bool CommandSet::*member) {
    CommandPageField f = field(CommandPage::AttributeCommands, FieldControl::Check, object, caption, caption, {});
    f.flag = member;
    f.fileOnly = true;
    f.row = top;
    return f;
}

std::vector<CommandPageField> buildFields() {
    using C = CommandSet;
    const CommandPage text = CommandPage::TextCommands;
    const CommandPage number = CommandPage::NumberCommands;
    return {
        edit(text, 0, "prefixEdit", "Add Prefix", "Enter characters to be added to the beginning of the file name.",
             &C::prefix, false),
        edit(text, 1, "suffixEdit", "Add Suffix", "Enter characters to be added to the end of the file name.",
             &C::suffix, false),
        edit(text, 2, "searchEdit", "Search For", "Enter characters to be searched for.", &C::search, false),
        edit(text, 3, "replaceEdit", "Replace With", "Enter characters to replace searched characters.", &C::replace,
             false),
        choice(text, 4, "modeCombo", "Replace Mode", "Replace Mode", &C::mode, modeChoices(), false),
        edit(text, 5, "removeEdit", "Number of Characters To Remove",
             "Enter number of characters you wish to remove from file name.", &C::remove, false),
        edit(text, 6, "startPosEdit", "Add, Search, Remove Start Pos'n",
             "Enter position number you wish to start adding, searching or removing at.", &C::startPos, false),
        // The extension mode stands where the other rows have their label.
        choice(text, 7, "extModeCombo", {}, "Ext Mode", &C::extMode, extModeChoices(), true),
        [&] {
            CommandPageField f = edit(text, 7, "extEdit", {},
                                      "Enter characters if you wish to change the extension of the file name.",
                                      &C::ext, true);
            f.accessibleName = QStringLiteral("Ext");
            return f;
        }(),
        choice(text, 8, "caseCombo", "Case", "Case", &C::caseMode, caseChoices(), false),

        edit(number, 0, "prefixNumEdit", "Add Prefix#",
             "Enter a starting number that will be added to the beggining of files.", &C::prefixNum, true),
        edit(number, 1, "suffixNumEdit", "Add Suffix#",
             "Enter a starting number that will be added to the end of files.", &C::suffixNum, true),
        edit(number, 2, "extNumEdit", "Add Ext.#",
             "Enter a starting number that will be added to the extension of files.", &C::extNum, true),
        edit(number, 3, "searchNumEdit", "Start Search#", "Enter starting number to be searched for.", &C::searchNum,
             true),
        edit(number, 4, "endNumEdit", "End Search#", "Enter last number to be searched for.", &C::endNum, true),
        edit(number, 5, "replaceNumEdit", "Replace#", "Enter starting number that will replace searched numbers.",
             &C::replaceNum, true),
        edit(number, 6, "incByEdit", "Increment By", "Enter a number to increment by.", &C::incBy, true),
        choice(number, 7, "whileAddingNumbCombo", "While Adding #'s", "While Adding #'s", &C::whileAddingNumb,
               whileAddingNumbChoices(), true),
        edit(number, 8, "leading0Edit", "Leading Text / 0's",
             "Enter any leading text or zero's to be added while numbering.", &C::leading0, true),
        edit(number, 9, "trailing0Edit", "Trailing Text /0's",
             "Enter any trailiing text or zero's to be added while numbering.", &C::trailing0, true),

        check(300, "readOnlyCheck", "Read Only", &C::setReadOnly),
        check(660, "hiddenCheck", "Hidden", &C::setHidden),
        check(1020, "archiveCheck", "Archive", &C::setArchive),
        check(1380, "systemCheck", "System", &C::setSystem),
        check(1980, "addToAttribCheck", "Add To Current Attribute Setting", &C::addToAttrib),
    };
}

}  // namespace

const std::vector<CommandPageField>& commandPageFields() {
    static const std::vector<CommandPageField> fields = buildFields();
    return fields;
}

}  // namespace tv
