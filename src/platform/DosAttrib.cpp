#include "platform/DosAttrib.h"

#include <cstring>

namespace tv::dosattrib {
namespace {

// Where the fields of a blob sit. Samba lays the blob out with its
// marshalling rules: the version aligned to 2 bytes, then the same number
// again as the tag of the version block, then the block aligned to 4.
struct BlobLayout {
    std::uint16_t version = 0;
    qsizetype blockStart = 0;      // offset of the version block
    qsizetype attribOffset = 0;    // offset of the 32-bit attribute field
    bool hasValidFlags = false;    // versions 3 to 5 mark their valid fields
};

constexpr std::uint32_t kAttribValidFlag = 0x1;

qsizetype alignUp(qsizetype offset, qsizetype to) { return (offset + to - 1) / to * to; }

std::uint16_t readLe16(const QByteArray& b, qsizetype at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | (static_cast<unsigned char>(b[at + 1]) << 8));
}

std::uint32_t readLe32(const QByteArray& b, qsizetype at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    return v;
}

void writeLe32(QByteArray& b, qsizetype at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xff);
}

// "0x" followed by one to eight hex digits, nothing else.
std::optional<std::uint32_t> parseHexText(const QByteArray& text) {
    if (text.size() < 3 || text.size() > 10 || text[0] != '0' || text[1] != 'x') return std::nullopt;
    std::uint32_t v = 0;
    for (qsizetype i = 2; i < text.size(); ++i) {
        char c = text[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return std::nullopt;
        v = (v << 4) | static_cast<std::uint32_t>(digit);
    }
    return v;
}

// The layout of a blob, or nothing when value is not one (text forms included).
std::optional<BlobLayout> blobLayout(const QByteArray& value) {
    qsizetype nul = value.indexOf('\0');
    if (nul < 0 || nul + 1 >= value.size()) return std::nullopt;
    qsizetype versionAt = alignUp(nul + 1, 2);
    if (versionAt + 2 > value.size()) return std::nullopt;
    BlobLayout layout;
    layout.version = readLe16(value, versionAt);
    // A tag that disagrees with the version is a damaged blob; Samba refuses it too.
    const qsizetype tagAt = versionAt + 2;
    if (tagAt + 2 > value.size() || readLe16(value, tagAt) != layout.version) return std::nullopt;
    layout.blockStart = alignUp(tagAt + 2, 4);
    // Fixed size of each version block; a shorter blob is damaged.
    qsizetype blockSize = 0;
    switch (layout.version) {
    case 1: blockSize = 40; layout.attribOffset = 0; break;   // attrib, ea_size, size, alloc, create, change
    case 2: blockSize = 52; layout.attribOffset = 4; break;   // flags, attrib, ... write_time, name
    case 3: blockSize = 44; layout.attribOffset = 4; layout.hasValidFlags = true; break;
    case 4: blockSize = 24; layout.attribOffset = 4; layout.hasValidFlags = true; break;
    case 5: blockSize = 16; layout.attribOffset = 4; layout.hasValidFlags = true; break;
    default: return std::nullopt;
    }
    if (layout.blockStart + blockSize > value.size()) return std::nullopt;
    layout.attribOffset += layout.blockStart;
    return layout;
}

QByteArray hexText(std::uint32_t attributes) { return "0x" + QByteArray::number(attributes, 16); }

}  // namespace

std::optional<std::uint32_t> decode(const QByteArray& value) {
    if (auto layout = blobLayout(value)) {
        // A block whose attribute field is not marked valid stores no bits.
        if (layout->hasValidFlags && !(readLe32(value, layout->blockStart) & kAttribValidFlag)) return 0u;
        return readLe32(value, layout->attribOffset);
    }
    qsizetype nul = value.indexOf('\0');
    if (nul >= 0 && nul != value.size() - 1) return std::nullopt;  // bytes after the text, not a blob
    return parseHexText(nul >= 0 ? value.left(nul) : value);
}

QByteArray encode(std::uint32_t attributes, const QByteArray& existing) {
    auto layout = blobLayout(existing);
    if (!layout) return hexText(attributes);

    // Rebuild the head (its text length may change, and with it the padding),
    // then carry the version block over byte for byte.
    QByteArray out = hexText(attributes);
    out.append('\0');
    out.append(QByteArray(alignUp(out.size(), 2) - out.size(), '\0'));
    for (int copy = 0; copy < 2; ++copy) {  // the version, then the block's tag
        out.append(static_cast<char>(layout->version & 0xff));
        out.append(static_cast<char>(layout->version >> 8));
    }
    out.append(QByteArray(alignUp(out.size(), 4) - out.size(), '\0'));
    qsizetype newBlockStart = out.size();
    out.append(existing.mid(layout->blockStart));
    writeLe32(out, newBlockStart + (layout->attribOffset - layout->blockStart), attributes);
    if (layout->hasValidFlags)
        writeLe32(out, newBlockStart, readLe32(out, newBlockStart) | kAttribValidFlag);
    return out;
}

}  // namespace tv::dosattrib
