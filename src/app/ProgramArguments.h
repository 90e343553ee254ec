#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// The arguments the program answers without opening a window.
namespace tv {

// "TessaVane 3.4.2".
QString programVersionLine();

// The usage text; it names the batch settings file the program uses.
QString helpText(const QString& batchSettingsFile);

// With "--help" or "--version" as the only argument: prints the answer to
// standard output and gives the exit status 0. Otherwise nothing. Runs
// before any window exists, so it works without a screen too.
std::optional<int> answerInfoRequest(int argc, char* argv[]);

}  // namespace tv
