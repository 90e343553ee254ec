#include "app/QtStatusReporter.h"

#include <cstdio>

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace tv {

QtStatusReporter::~QtStatusReporter() { setBusy(false); }

void QtStatusReporter::attach(QLabel* statusText, QProgressBar* progress) {
    label_ = statusText;
    progress_ = progress;
    if (label_) label_->setText(text_);
    if (progress_) {
        progress_->setRange(0, 100);
        progress_->setValue(0);
        progress_->setFormat(QStringLiteral("%p%"));
        progress_->setTextVisible(true);
    }
}

void QtStatusReporter::setStatusText(const QString& text) {
    const bool changed = text != text_;
    text_ = text;
    if (label_) {
        label_->setText(text);
        // A screen reader reads the status bar by the names of what it holds,
        // and hears of each new text by the name's change event; the status
        // bar itself keeps the name "Status".
        label_->setAccessibleName(text.isEmpty() ? QStringLiteral("Status") : text);
        label_->setAccessibleDescription(text);
    }
    if (observer_ && changed) observer_(text);
    if (unattended_ && changed) {
        std::printf("%s\n", qPrintable(text));
        std::fflush(stdout);
    }
}

void QtStatusReporter::setProgressValue(int percent) {
    if (progress_) progress_->setValue(qBound(0, percent, 100));
}

void QtStatusReporter::setProgressVisible(bool visible) {
    if (progress_) progress_->setVisible(visible);
}

// The busy pointer is one override for the whole program, put up once and
// taken down once however often a run asks.
void QtStatusReporter::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    if (!qApp) return;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

}  // namespace tv
