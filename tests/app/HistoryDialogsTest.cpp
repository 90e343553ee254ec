#include <gtest/gtest.h>

#include <QFile>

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

TEST(HistoryDialogsTest, ThePrinterPrintsTheFilesTextOnTheChosenPrinter) {
    test::TempDir dir;
    const QString text = dir.makeFile("Temp.txt", historyFileBytes("TessaVane  1/2/26", {"/a/x   Renamed To   /a/y"}));
    QtHistoryPrinter printer;
    printer.printer().setOutputFormat(QPrinter::PdfFormat);
    printer.printer().setOutputFileName(dir.folder() + "out.pdf");
    // Copies, pages and orientation from the dialog are not used.
    printer.printer().setCopyCount(3);
    printer.printer().setPrintRange(QPrinter::PageRange);
    printer.printer().setFromTo(2, 2);
    printer.printer().setPageOrientation(QPageLayout::Landscape);
    ASSERT_TRUE(printer.printTextFile(text));
    const QByteArray pdf = dir.read("out.pdf");
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 1"));   // one page printed though page 2 was asked for
    EXPECT_EQ(printer.printer().copyCount(), 1);
    EXPECT_EQ(printer.printer().pageLayout().orientation(), QPageLayout::Portrait);
    EXPECT_FALSE(printer.printTextFile(dir.folder() + "missing.txt"));
}

}  // namespace
}  // namespace tv
