#pragma once

#include <QString>
#include <QStringList>

namespace tv {

// The three command pages share one area of the main window; the page shown
// decides what Rename does. It is window state, not part of the CommandSet.
enum class CommandPage { TextCommands, NumberCommands, AttributeCommands };

// Everything the user has asked a run to do. Text fields stay text exactly as
// typed (or loaded); the rules read numbers from them themselves. An empty
// field means the command is not given. Field comments name the batch key.
struct CommandSet {
    // TextCommands
    QString prefix;                       // Prefix
    QString suffix;                       // Suffix
    QString search;                       // Search
    QString replace;                      // Replace
    QString mode = "First Occurrence";    // Mode
    QString ext;                          // Ext
    QString extMode = "Rename Ext.";      // Ext Mode
    QString caseMode = "Leave As Is";     // Case
    QString startPos;                     // Start Pos
    QString remove;                       // Remove

    // NumberCommands
    QString prefixNum;                    // Prefix#
    QString suffixNum;                    // Suffix#
    QString extNum;                       // Ext#
    QString searchNum;                    // Search#
    QString endNum;                       // End#
    QString replaceNum;                   // Replace#
    QString incBy = "1";                  // IncBy
    QString leading0;                     // Leading0
    QString trailing0;                    // Trailing0
    QString whileAddingNumb = "Keep File Name and Ext";  // WhileAddingNumb

    // AttributeCommands
    bool setReadOnly = false;             // SetReadOnly
    bool setHidden = false;               // SetHidden
    bool setArchive = false;              // SetArchive
    bool setSystem = false;               // SetSystem
    bool addToAttrib = false;             // AddToAttrib

    bool operator==(const CommandSet&) const = default;
};

// Choice lists in display order; the first entry is the default.
const QStringList& caseChoices();             // Case
const QStringList& modeChoices();             // Mode
const QStringList& whileAddingNumbChoices();  // WhileAddingNumb
const QStringList& extModeChoices();          // Ext Mode

// Clear Commands: every text and number box empty except IncBy ("1"), the
// choice fields back to their first entry, the attribute boxes unchecked.
// Ext Mode is left as it is.
void clearCommands(CommandSet& set);

// The boxes whose typed keys are filtered.
enum class CommandField {
    Prefix, Suffix, Search, Replace, Remove, StartPos, Ext,
    PrefixNum, SuffixNum, ExtNum, SearchNum, EndNum, ReplaceNum, IncBy,
    Leading0, Trailing0
};

// Typed-character filter: whether a key typed into a box reaches it.
// key is the typed character; backspace is QChar(8). foldersMode is true
// while the rename list shows folders. patternMode is true while the Replace
// Mode is "Regular Expression": Search For then takes every character a
// pattern is written with, and Replace With the backslash of its group
// references in folders mode too.
bool acceptsTypedKey(CommandField field, QChar key, bool foldersMode, bool patternMode);

}  // namespace tv
