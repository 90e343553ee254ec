#pragma once

#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

// Reading and changing values of an INI text held in memory, the way the
// batch settings file has always been read and written: one value at a time
// by section and key. The text is UTF-8; a line that is not (a file written
// in a Windows code page) reads as Windows-1252. Everything not touched by a change
// stays byte for byte as it was, comments, unknown keys, other sections and
// line ends (LF or CR LF) included.
namespace tv {

// The most characters a read gives back; the rest of a longer value is cut.
inline constexpr int kProfileValueLimit = 255;

// The value of key in section: blanks around it trimmed, one pair of matching
// quotation marks (" or ') around it removed, cut to kProfileValueLimit
// characters. Section and key names match without regard to case and
// without surrounding blanks; the first
// matching section and the first matching key in it count. A missing
// section or key reads as the empty text.
QString profileValue(const QByteArray& ini, const QString& section, const QString& key);

using ProfileValues = std::vector<std::pair<QString, QString>>;  // key, value

// The text with each value written in turn: an existing key gets its new
// value in its own line; a missing key is added after the last line of its
// section that is not blank; a missing section is added at the end. New
// lines take the line end the text already uses (LF for a text without one).
// Line breaks inside a value would start new lines of the file, so they are
// written as blanks. Section and key names are looked up and written
// without surrounding blanks, as they are read. Returns false, changing
// nothing, for a section name that cannot stand on one line or a key that
// would not read back as itself (empty, holding "=" or a line break, or
// starting with "[" or ";").
bool setProfileValues(QByteArray& ini, const QString& section, const ProfileValues& values);

}  // namespace tv
