/*
 * Shows a copy of the rename history in columns and writes it to a file or a printer. fillList
 * takes the copy into lines_ and measures it; layOutColumns turns that width and the list's
 * visible size into a cell size, and runs again after a resize or show. save and print both build
 * their bytes from lines_, so they give what the window shows even if the log has grown since. The
 * controls must be built first, since filling and layout use list_.
 */
#include "app/HistoryWindow.h"

#include <QFontMetrics>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QToolButton>

#include "app/TwipLayout.h"
#include "runs/AppState.h"
#include "runs/HistoryFile.h"
#include "selection/HorizontalExtent.h"
#include "selection/NewspaperColumns.h"

namespace tv {

namespace {

// A small printer for desktops whose icon theme has none.
QIcon printIcon() {
    QIcon themed = QIcon::fromTheme(QStringLiteral("document-print"));
    if (!themed.isNull()) return themed;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);          // paper going in
    painter.setBrush(Qt::lightGray);
    // The one-pixel pen makes each rectangle a pixel larger than its numbers: this one covers rows
    // 6 to 12, over the lower edge of the first sheet (rows 1 to 6), and the last sheet reaches
    // row 15, the bottom of the picture.
    painter.drawRect(1, 6, 13, 6);         // the printer
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 5);         // paper coming out
    return QIcon(pixmap);
}

QIcon saveIcon(const QStyle& style) {
    QIcon themed = QIcon::fromTheme(QStringLiteral("document-save"));
    return themed.isNull() ? style.standardIcon(QStyle::SP_DialogSaveButton) : themed;
}

}  // namespace

// The state, the save dialog and the printer are held by reference and must outlive the window.
HistoryWindow::HistoryWindow(AppState& state, HistoryWindowServices services, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), services_(std::move(services)) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(QStringLiteral("TessaVane Rename History"));
    buildControls();
    fillList();
}

void HistoryWindow::buildControls() {
    const TwipLayout layout(*this);

    auto* saveButton = new QToolButton(this);
    nameControl(*saveButton, QStringLiteral("saveButton"), QStringLiteral("Save"));
    saveButton->setIcon(saveIcon(*style()));
    saveButton->setToolTip(QStringLiteral("Save"));
    layout.place(*saveButton, 165, 120, 360, 345);
    connect(saveButton, &QToolButton::clicked, this, &HistoryWindow::save);

    auto* printButton = new QToolButton(this);
    nameControl(*printButton, QStringLiteral("printButton"), QStringLiteral("Print"));
    printButton->setIcon(printIcon());
    printButton->setToolTip(QStringLiteral("Print"));
    layout.place(*printButton, 660, 105, 360, 345);
    connect(printButton, &QToolButton::clicked, this, &HistoryWindow::print);

    list_ = new QListWidget(this);
    nameControl(*list_, QStringLiteral("historyList"), QStringLiteral("Rename History"));
    layout.place(*list_, 30, 540, 6390, 5520);
    // Newspaper columns: top to bottom, then on in the next column to the right.
    list_->setFlow(QListView::TopToBottom);
    list_->setWrapping(true);
    list_->setResizeMode(QListView::Adjust);
    list_->setUniformItemSizes(true);
    list_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With the bar always there, the viewport height, and so the rows per column, does not depend
    // on whether the columns overflow.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);

    auto* clearButton = new QPushButton(QStringLiteral("Clear History  List"), this);
    nameControl(*clearButton, QStringLiteral("clearHistoryButton"), clearButton->text());
    layout.place(*clearButton, 60, 6135, 1605, 435);
    clearButton->resize(std::max(clearButton->width(), clearButton->sizeHint().width()), clearButton->height());
    connect(clearButton, &QPushButton::clicked, this, &HistoryWindow::clearHistory);

    auto* okButton = new QPushButton(QStringLiteral("Ok"), this);
    nameControl(*okButton, QStringLiteral("okButton"), okButton->text());
    layout.place(*okButton, 5055, 6150, 1350, 435);
    connect(okButton, &QPushButton::clicked, this, &QWidget::close);

    // A hidden window gets its resize event when it is shown, so resizeEvent finds the margins and
    // gaps below already set.
    resize(layout.px(6465 - 30), okButton->geometry().bottom() + layout.px(60));
    // When the window is resized, the list takes the change and the buttons
    // below it keep their distance from the bottom and the sides.
    listMargins_ = QMargins(list_->x(), list_->y(), width() - list_->geometry().right() - 1,
                            height() - list_->geometry().bottom() - 1);
    clearButton_ = clearButton;
    okButton_ = okButton;
    buttonsBelowList_ = clearButton->y() - list_->geometry().bottom();
    // QRect::right() is the last pixel inside, hence the extra 1. In a window 429 wide, a button
    // at x 337 and 90 wide has its right at 426 and a gap of 2; resizeEvent gets back 429 - 2 - 90
    // = 337.
    okRightGap_ = width() - okButton->geometry().right() - 1;
    okBelowList_ = okButton->y() - list_->geometry().bottom();
    setMinimumSize(clearButton->width() + okButton->width() + layout.px(240), layout.px(2000));
}

void HistoryWindow::fillList() {
    lines_ = state_.history.lines;
    list_->clear();
    list_->addItems(lines_);
    const QFontMetrics metrics(list_->font());
    extent_ = horizontalExtent(lines_, [&metrics](const QString& text) { return metrics.horizontalAdvance(text); });
    layOutColumns();
}

void HistoryWindow::layOutColumns() {
    const QFontMetrics metrics(list_->font());
    const QSize visible = list_->viewport()->size();
    const NewspaperColumns columns =
        newspaperColumns(static_cast<int>(lines_.size()), metrics.height() + 2, visible.width(), visible.height(),
                         extent_);
    rowsPerColumn_ = columns.rowsPerColumn;
    // The row height must be the one given to newspaperColumns, or rowsPerColumn_ would not match
    // the rows the list really shows.
    list_->setGridSize(QSize(columns.columnWidth, metrics.height() + 2));
}

void HistoryWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The list goes first: both buttons are placed from its new bottom edge.
    list_->setGeometry(rect().marginsRemoved(listMargins_));
    clearButton_->move(clearButton_->x(), list_->geometry().bottom() + buttonsBelowList_);
    okButton_->move(width() - okRightGap_ - okButton_->width(), list_->geometry().bottom() + okBelowList_);
    layOutColumns();
}

// The viewport may not have its final size when the constructor fills the list, so the columns are
// worked out again here.
void HistoryWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    layOutColumns();
}

QByteArray HistoryWindow::fileBytes() const {
    return historyFileBytes(historyHeader(services_.programName, QDate::currentDate(), QLocale::system()), lines_);
}

void HistoryWindow::save() {
    const SaveFileRequest request{QStringLiteral("Text Files(*.txt)|*.txt"), QStringLiteral("History.Txt"),
                                  services_.dataFolder, QStringLiteral("Txt"), true};
    const std::optional<QString> path = services_.saveDialog.askSaveFile(request, this);
    if (!path || path->isEmpty()) return;
    // A file that cannot be written is not reported.
    writeHistoryFile(*path, fileBytes());
}

void HistoryWindow::print() {
    if (lines_.isEmpty()) {
        state_.prompt.ask(QStringLiteral("Nothing To Print"), kApplicationTitle, PromptButtons::Ok);
        return;
    }
    // Asked before the copy is written, so a cancelled dialog leaves Temp.txt as it was.
    if (!services_.printer.choosePrinter(this)) return;
    // The printer takes a path, not bytes, hence a copy on disk; it stays there after printing.
    const QString copy = services_.dataFolder + QStringLiteral("/Temp.txt");
    if (!writeHistoryFile(copy, fileBytes())) return;
    services_.printer.printTextFile(copy);
}

void HistoryWindow::clearHistory() {
    // Empties the program's own log, not just this window's copy; filling again then brings the
    // window into line.
    state_.history.lines.clear();
    fillList();
}

}  // namespace tv
