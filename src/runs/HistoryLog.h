#pragma once

#include <QString>
#include <QStringList>

namespace tv {

// One line per rename ("   Renamed To   ") or copy ("   Copied As   ") of
// this program run, in the order they happened.
struct HistoryLog {
    QStringList lines;

    void appendRename(const QString& oldPath, const QString& newPath) {
        lines.append(oldPath + QStringLiteral("   Renamed To   ") + newPath);
    }
    void appendCopy(const QString& source, const QString& target) {
        lines.append(source + QStringLiteral("   Copied As   ") + target);
    }
};

}  // namespace tv
