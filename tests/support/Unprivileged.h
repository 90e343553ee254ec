#pragma once

#include <functional>

#include <QString>

namespace tv::test {

// Runs fn as the unprivileged user nobody in a child process, so that
// permission checks apply even when the tests run as root. fn returns an
// empty text on success, else what went wrong. Returns that text, or a
// note starting with "skip:" when no such user can be taken on.
QString runUnprivileged(const QString& ownedFolder, const std::function<QString()>& fn);

}  // namespace tv::test
