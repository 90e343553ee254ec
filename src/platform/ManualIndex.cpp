/*
 * Turns the manual's HTML into a flat list of sections and searches that list for keywords. A
 * pattern finds the headings, and the markup between two of them becomes the plain text of the
 * earlier one. The search answers with positions, which hold only for the list it was given.
 */
#include "platform/ManualIndex.h"

#include <QRegularExpression>

namespace tv {

namespace {

QString plainText(QString html) {
    static const QRegularExpression tags(QStringLiteral("<[^>]*>"));
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    // Tags go before the entities are decoded, so a decoded angle bracket is not taken for one.
    // The blank left behind keeps words of neighbouring elements apart.
    html.replace(tags, QStringLiteral(" "));
    html.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return html.replace(blanks, QStringLiteral(" ")).trimmed();
}

bool holdsAll(const QString& text, const QStringList& words) {
    for (const QString& word : words)
        if (!text.contains(word, Qt::CaseInsensitive)) return false;
    return true;
}

}  // namespace

QList<ManualSection> manualSections(const QString& html) {
    static const QRegularExpression heading(
        QStringLiteral("<h([1-3])\\b[^>]*\\bid=\"([^\"]+)\"[^>]*>(.*?)</h\\1>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QList<ManualSection> sections;
    qsizetype bodyStart = -1;
    for (auto it = heading.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // A body ends where the next heading starts, so each section is filled in one heading
        // late; text before the first heading is dropped.
        if (!sections.isEmpty()) sections.last().text = plainText(html.mid(bodyStart, m.capturedStart() - bodyStart));
        sections.append({m.captured(2), plainText(m.captured(3)), m.captured(1).toInt(), {}});
        bodyStart = m.capturedEnd();
    }
    if (!sections.isEmpty()) {
        static const QRegularExpression bodyEnd(QStringLiteral("</body>"), QRegularExpression::CaseInsensitiveOption);
        qsizetype end = html.indexOf(bodyEnd, bodyStart);
        if (end < 0) end = html.size();
        sections.last().text = plainText(html.mid(bodyStart, end - bodyStart));
    }
    return sections;
}

QList<int> searchManual(const QList<ManualSection>& sections, const QString& keyword) {
    const QStringList words = keyword.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty()) return {};
    QList<int> inTitle;
    QList<int> inText;
    for (int i = 0; i < sections.size(); ++i) {
        if (holdsAll(sections[i].title, words)) inTitle.append(i);
        else if (holdsAll(sections[i].title + QLatin1Char(' ') + sections[i].text, words)) inText.append(i);
    }
    return inTitle + inText;
}

}  // namespace tv
