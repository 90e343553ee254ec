/*
 * Supplies the choice texts, the reset and the typed-key filter for the command boxes. The choice
 * texts are compared as whole strings elsewhere, as NumberRules.cpp does with whileAddingNumb, so
 * a changed wording must also change there and in the CommandSet defaults. The key filter judges
 * one character at a time and never sees the box's text.
 */
#include "core/CommandSet.h"

namespace tv {

const QStringList& caseChoices() {
    static const QStringList list{"Leave As Is", "UPPER CASE", "lower case", "Proper Case"};
    return list;
}

const QStringList& modeChoices() {
    static const QStringList list{"First Occurrence", "All Occurrences", "Regular Expression"};
    return list;
}

const QStringList& whileAddingNumbChoices() {
    static const QStringList list{"Keep File Name and Ext", "Remove File Name", "Remove Extension"};
    return list;
}

const QStringList& extModeChoices() {
    static const QStringList list{"Rename Ext.", "Add Ext."};
    return list;
}

void clearCommands(CommandSet& set) {
    // Saved first, because the assignment below puts every member back to its default initializer.
    const QString extMode = set.extMode;
    set = CommandSet{};
    set.extMode = extMode;
}

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool inDotSet(QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('?') || c == QLatin1Char('*'); }
bool inPathSet(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char('<') || c == QLatin1Char('>') ||
           c == QLatin1Char(':') || c == QLatin1Char('|');
}
const QChar kBackspace(8);

}  // namespace

bool acceptsTypedKey(CommandField field, QChar key, bool foldersMode, bool patternMode) {
    switch (field) {
    case CommandField::Prefix:
    case CommandField::Suffix:
        return !inDotSet(key) && !(foldersMode && inPathSet(key));
    case CommandField::Search:
        return patternMode || !(foldersMode && inPathSet(key));
    case CommandField::Replace:
        // Has to come before the general test: in folders mode inPathSet holds the backslash and
        // would refuse the one in \1.
        if (patternMode && key == QLatin1Char('\\')) return true;
        return key != QLatin1Char('?') && key != QLatin1Char('*') && !(foldersMode && inPathSet(key));
    case CommandField::Ext:
    case CommandField::Leading0:
    case CommandField::Trailing0:
        return !inDotSet(key);
    case CommandField::Remove:
    case CommandField::StartPos:
    case CommandField::PrefixNum:
    case CommandField::SuffixNum:
    case CommandField::ExtNum:
    case CommandField::SearchNum:
    case CommandField::EndNum:
    case CommandField::ReplaceNum:
    case CommandField::IncBy:
        // Backspace arrives as a character too, so a digits-only box must name it; the other boxes
        // pass it because neither set holds it.
        return isDigit(key) || key == kBackspace;
    }
    return true;
}

}  // namespace tv
