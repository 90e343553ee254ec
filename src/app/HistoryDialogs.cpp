#include "app/HistoryDialogs.h"

#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QPrintDialog>
#include <QTextDocument>

namespace tv {

QString fileDialogFilter(const QString& pairs) {
    const QStringList parts = pairs.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        const QString pattern = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
        // The dialog reads the patterns from the parentheses of the description.
        if (description.contains(QLatin1Char('(') + pattern + QLatin1Char(')'))) filters << description;
        else filters << description + QStringLiteral(" (") + pattern + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtSaveFileDialog::askSaveFile(const SaveFileRequest& request, QWidget* parent) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(fileDialogFilter(request.filter));
    dialog.setDirectory(request.initialFolder);
    dialog.selectFile(request.fileName);
    dialog.setDefaultSuffix(request.defaultExtension);
    // An existing file is replaced without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().first();
}

bool QtHistoryPrinter::choosePrinter(QWidget* parent) {
    QPrintDialog dialog(&printer_, parent);
    return dialog.exec() == QDialog::Accepted;
}

bool QtHistoryPrinter::printTextFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Only the printer picked in the dialog counts: the whole history is
    // printed once, upright, whatever pages, copies or orientation the
    // dialog holds. A fresh printer takes nothing else from it, not even the
    // page numbers of a range (they would stay with the dialog's printer).
    QPrinter out;
    out.setPageOrientation(QPageLayout::Portrait);
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        out.setOutputFormat(QPrinter::PdfFormat);
    } else {
        out.setPrinterName(printer_.printerName());
    }
    if (!printer_.outputFileName().isEmpty()) out.setOutputFileName(printer_.outputFileName());
    QTextDocument document;
    document.setDefaultFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    document.setPlainText(text);
    document.print(&out);
    return out.printerState() != QPrinter::Error;
}

}  // namespace tv
