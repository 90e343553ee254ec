#pragma once

#include <optional>

#include <QString>
#include <QStringList>

// The two informational options a Linux user expects, answered before any
// window opens: --help prints the usage, --version the version. Everything
// else on the command line is setting numbers for the batch run.
namespace tv {

QString usageText(const QString& programName);

// When arguments (without the program's own name) hold --help or
// --version, the text to print on standard output and exit with 0;
// otherwise nothing, and the program starts as usual.
std::optional<QString> infoOptionText(const QStringList& arguments, const QString& programName);

}  // namespace tv
