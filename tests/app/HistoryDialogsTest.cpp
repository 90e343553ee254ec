#include <gtest/gtest.h>

#include <QFile>
#include <QRegularExpression>

#include "app/HistoryDialogs.h"
#include "runs/HistoryFile.h"
#include "support/TempDir.h"

namespace tv {
namespace {

TEST(HistoryDialogsTest, FilterPairsBecomeTheFileDialogsFilters) {
    EXPECT_EQ(fileDialogFilter("Text Files(*.txt)|*.txt"), "Text Files(*.txt)");
    EXPECT_EQ(fileDialogFilter("Text|*.txt|All Files|*.*"), "Text (*.txt);;All Files (*.*)");
    EXPECT_EQ(fileDialogFilter("Pictures|*.png;*.jpg"), "Pictures (*.png *.jpg)");
}

// The pages of a printed PDF, as its page tree counts them.
int pdfPages(const QByteArray& pdf) {
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/Count (\\d+)")).match(QString::fromLatin1(pdf));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Printed to a PDF file as the dialog's "print to file" does: every page of
// the history, with text on it, whatever pages, copies and orientation the
// dialog holds from an earlier print.
TEST(HistoryDialogsTest, ThePrinterPrintsTheWholeHistoryWhateverTheDialogHolds) {
    test::TempDir dir;
    for (const int lines : {1, 240}) {
        SCOPED_TRACE(lines);
        QStringList history;
        for (int i = 0; i < lines; ++i) history << QStringLiteral("/a/x%1   Renamed To   /a/y%1").arg(i);
        const QString text = dir.makeFile("Temp.txt", historyFileBytes("TessaVane  1/2/26", history));

        QtHistoryPrinter fresh;
        fresh.printer().setOutputFormat(QPrinter::PdfFormat);
        fresh.printer().setOutputFileName(dir.folder() + "all.pdf");
        ASSERT_TRUE(fresh.printTextFile(text));
        const int pages = pdfPages(dir.read("all.pdf"));
        EXPECT_EQ(pages >= 3, lines == 240) << pages;

        QtHistoryPrinter printer;
        printer.printer().setOutputFormat(QPrinter::PdfFormat);
        printer.printer().setOutputFileName(dir.folder() + "out.pdf");
        printer.printer().setCopyCount(3);
        printer.printer().setPrintRange(QPrinter::PageRange);
        printer.printer().setFromTo(2, 2);
        printer.printer().setPageOrientation(QPageLayout::Landscape);
        ASSERT_TRUE(printer.printTextFile(text));
        const QByteArray pdf = dir.read("out.pdf");
        EXPECT_TRUE(pdf.startsWith("%PDF"));
        EXPECT_EQ(pdfPages(pdf), pages);
        // The very print a fresh dialog gives, not a blank page of that count.
        EXPECT_EQ(pdf.size(), dir.read("all.pdf").size());
    }
    QtHistoryPrinter printer;
    EXPECT_FALSE(printer.printTextFile(dir.folder() + "missing.txt"));
}

}  // namespace
}  // namespace tv
