#pragma once

#include <cstdint>
#include <optional>

#include <QByteArray>

// The value of the extended attribute user.DOSATTRIB, in which Samba, Wine
// and dosemu2 keep DOS attributes on Linux file systems. Two forms exist:
//  - text: "0x" and hex digits ("0x22"), with or without a closing NUL;
//  - Samba's blob: that text (empty from version 4 on) and its NUL, then a
//    16-bit version (1 to 5), the version again, and a version block that
//    holds the attributes among other fields.
// These functions are pure so the forms can be tested without a disk.
namespace tv::dosattrib {

inline constexpr const char* kXattrName = "user.DOSATTRIB";

// The stored attribute bits (FILE_ATTRIBUTE_* values, our AttributeBit
// values among them), or nothing when value is in neither form.
std::optional<std::uint32_t> decode(const QByteArray& value);

// The value that stores attributes. When existing is a blob, only its
// attribute field (and the flag that marks the field valid) changes, and its
// text is rewritten to agree; otherwise the result is the bare text form.
QByteArray encode(std::uint32_t attributes, const QByteArray& existing = {});

}  // namespace tv::dosattrib
