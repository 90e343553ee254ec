#pragma once

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QList>
#include <QString>

// What the text-rule fuzzers share: the input as lines, and what counts as
// clean text (what a name in a list can be).
namespace tv::fuzz {

inline QList<QByteArray> inputLines(const std::uint8_t* data, std::size_t size) {
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)).split('\n');
}

// Valid UTF-16 without NUL.
inline bool clean(const QString& text) { return text.isValidUtf16() && !text.contains(QChar(0)); }

}  // namespace tv::fuzz
