#pragma once

#include <functional>

#include <QByteArray>
#include <QString>

// Replacing a small file so that a reader, a crash or a full disk never sees
// it half written: the new content goes to a temporary file beside it, is
// flushed to the disk and then renamed over the old one.
namespace tv {

// The steps of a replacement, for tests that make one of them fail.
enum class AtomicStep { Create, Write, Sync, Rename };

// Called before each step; returning true makes that step fail as a full
// disk would. The write step fails after half of the content is written.
using AtomicFault = std::function<bool(AtomicStep)>;

// Replaces (or creates) path with content. On failure the old file is left
// as it was, the temporary file is removed and error says what failed. A
// path that is a symbolic link replaces the file the link points to. A file
// that existed keeps its permission bits.
bool replaceFileAtomically(const QString& path, const QByteArray& content, QString* error = nullptr,
                           const AtomicFault& fault = {});

}  // namespace tv
