/*
 * Converts between QString's UTF-16 units and whole code points, so that a character outside the
 * basic plane counts as one element.
 */
#include "core/CodePoints.h"

namespace tv {

CodePoints toCodePoints(const QString& text) {
    CodePoints out;
    out.reserve(static_cast<std::size_t>(text.size()));
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    while (p != end) {
        // A half without its partner is kept as its own code point; appendCodePoints writes it
        // back as the same unit, so a round trip loses nothing. The pair D83D DE00 becomes the
        // single value 0x1F600.
        if (p->isHighSurrogate() && p + 1 != end && p[1].isLowSurrogate()) {
            out.push_back(QChar::surrogateToUcs4(p[0], p[1]));
            p += 2;
        } else {
            out.push_back(p->unicode());
            ++p;
        }
    }
    return out;
}

void appendCodePoints(QString& out, CodePointView text) {
    for (char32_t c : text) {
        if (QChar::requiresSurrogates(c)) {
            out.append(QChar(QChar::highSurrogate(c)));
            out.append(QChar(QChar::lowSurrogate(c)));
        } else {
            out.append(QChar(static_cast<char16_t>(c)));
        }
    }
}

QString fromCodePoints(CodePointView text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    appendCodePoints(out, text);
    return out;
}

}  // namespace tv
