#pragma once

#include <QString>

// The user's choices that outlive the program, as held in memory.
namespace tv {

struct Preferences {
    bool messagesEnabled = false;          // MessagesEnabled: "Msgs" == "Enable"
    QString attributedFiles = "None";      // AttributedFiles: "Ask", "Skip", "RenameAll", or as stored
    QString startupFolder = "None";
    QString startupDrive = "None";
    QString autoExit = "False";            // Auto Exit: "True" or "False"
};

}  // namespace tv
