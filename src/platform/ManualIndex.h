#pragma once

#include <QList>
#include <QString>

// The sections of the HTML manual, for the help viewer's contents and its
// keyword search. A section starts at an <h1>, <h2> or <h3> that carries an
// id and runs to the next such heading.
namespace tv {

struct ManualSection {
    QString anchor;   // the heading's id
    QString title;    // the heading as plain text
    int level = 1;    // 1, 2 or 3
    QString text;     // the section's body as plain text
};

QList<ManualSection> manualSections(const QString& html);

// Indexes of the sections that hold every word of keyword (case folded):
// those with all words in the title first, then the others, each group in
// manual order. An empty keyword finds nothing.
QList<int> searchManual(const QList<ManualSection>& sections, const QString& keyword);

}  // namespace tv
