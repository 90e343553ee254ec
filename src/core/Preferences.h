#pragma once

#include <QString>

// The user's choices that outlive the program, as held in memory.
namespace tv {

struct Preferences {
    bool messagesEnabled = false;          // MessagesEnabled: the switch in effect
    // The user's stored choice for it, to which it returns after a
    // command-line run: on unless "Msgs" holds something other than "Enable".
    bool messagesPreferred = true;
    QString attributedFiles = "None";      // AttributedFiles: "Ask", "Skip", "RenameAll", or as stored
    QString startupFolder = "None";
    QString startupDrive = "None";
    QString autoExit = "False";            // Auto Exit: "True" or "False"
};

}  // namespace tv
