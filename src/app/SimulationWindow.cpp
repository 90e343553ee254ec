/*
 * Builds a fixed-size window once and fills it in prepare, which must run before the window is
 * shown. prepare copies the command set from the application state, displays that copy on the
 * command pages and hands the same copy to the simulation. The resulting lines go into the list's
 * model and the computed extent into its delegate, which uses it as the width of the rows. Closing
 * by the button or the close box ends in closeEvent, which notifies the opener through onClosed.
 */
#include "app/SimulationWindow.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include "app/AppInfo.h"
#include "app/SimulationPageCopies.h"
#include "app/WindowPlacement.h"
#include "simulation/RunSimulation.h"

namespace tv {

// Every row as wide as the results list's horizontal extent, so the
// horizontal scroll bar covers exactly the extent the simulation computed.
class ResultsExtentDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // In pixels; 0 until prepare stores the extent of the simulated lines.
    int extent = 0;
    // Only the width is replaced; the height still follows the style and font.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return QSize(extent, QStyledItemDelegate::sizeHint(option, index).height());
    }
};

namespace {

// The style hint makes Qt fall back to some sans-serif font where the family is not installed.
QFont designFont(const QString& family, double points, bool bold) {
    QFont f(family);
    f.setStyleHint(QFont::SansSerif);
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The design's fonts are not on every system and their stand-ins run wider:
// a label keeps its place and grows to show its whole text.
void widenToText(QLabel* label) {
    // Widens only, never narrows: a label 161 pixels wide whose text needs 180 becomes 180, while
    // one needing 120 stays at 161.
    const int wanted = label->sizeHint().width();
    if (wanted > label->width()) label->resize(wanted, label->height());
}

QLabel* addLabel(QWidget* parent, const char* object, const QString& text, const QFont& f) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(object));
    label->setAccessibleName(text);
    label->setFont(f);
    return label;
}

}  // namespace

// Qt::Window makes this a separate top-level window although it has a parent; the main window
// still owns it and deletes it with itself.
SimulationWindow::SimulationWindow(QWidget* mainWindow) : QWidget(mainWindow, Qt::Window) {
    setObjectName(QStringLiteral("SimulationWindow"));
    // A fixed border, a close box, no minimize and no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setWindowModality(Qt::NonModal);
    setWindowTitle(QStringLiteral("TessaVane Simulation Results"));
    setAccessibleName(windowTitle());
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
    // The design's outer size, taken for the inside so that the bottom row of
    // controls is not cut off by the frame the window manager adds.
    setFixedSize(qRound(6810 / 15.0), qRound(5805 / 15.0));
    // The small dialog font the layout was designed for.
    QFont small = font();
    // A pixel size does not vary with the screen's resolution setting. The list and the button
    // inherit this font, while labels made by addLabel are given their own.
    small.setPixelSize(11);
    setFont(small);

    QLabel* heading = addLabel(this, "simulationHeading", QStringLiteral("Simulation Results"),
                               designFont("MS Sans Serif", 13.5, false));
    placeInTwips(heading, 2400, 0, 2415, 375);
    widenToText(heading);

    const QFont boldSmall = designFont("MS Sans Serif", 8.25, true);
    QLabel* listHeading = addLabel(this, "resultsHeading", QStringLiteral("Rename List Window "), boldSmall);
    // The zero size is a placeholder; only the position counts, and adjustSize then fits the label
    // to its text.
    placeInTwips(listHeading, 975, 420, 0, 0);
    listHeading->adjustSize();

    list_ = new QListView(this);
    list_->setObjectName(QStringLiteral("resultsList"));
    list_->setAccessibleName(QStringLiteral("Rename List Window"));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view may measure one row and use the result for all, which holds because the delegate
    // gives each row the same width.
    list_->setUniformItemSizes(true);
    list_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // setModel does not take ownership, so the window is made the model's parent.
    model_ = new QStringListModel(this);
    list_->setModel(model_);
    // setItemDelegate does not take ownership either; the list as parent deletes the delegate.
    delegate_ = new ResultsExtentDelegate(list_);
    list_->setItemDelegate(delegate_);
    placeInTwips(list_, 105, 720, 3615, 4935);

    QLabel* commandsHeading = addLabel(this, "commandsHeading", QStringLiteral("Rename Commands"), boldSmall);
    placeInTwips(commandsHeading, 4560, 420, 0, 0);
    commandsHeading->adjustSize();

    pages_ = std::make_unique<SimulationPageCopies>(this);

    auto* picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("simulationPicture"));
    picture->setAccessibleName(QStringLiteral("TessaVane"));
    picture->setScaledContents(true);
    // Without a main window, or when its icon is null, the label keeps its place and stays empty.
    if (mainWindow && !mainWindow->windowIcon().isNull())
        picture->setPixmap(mainWindow->windowIcon().pixmap(QSize(128, 128)));
    placeInTwips(picture, 3780, 4245, 1005, 795);

    titleLabel_ = addLabel(this, "simulationTitle", QString(), designFont("Arial", 14.25, true));
    placeInTwips(titleLabel_, 4890, 4380, 1605, 300);
    versionLabel_ = addLabel(this, "simulationVersion", QString(), designFont("Arial", 8.25, false));
    // The version text wraps inside its fixed box, so unlike the title it is not widened.
    versionLabel_->setWordWrap(true);
    versionLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInTwips(versionLabel_, 4890, 4710, 1845, 660);

    exitButton_ = new QPushButton(QStringLiteral("Exit Simulation"), this);
    exitButton_->setObjectName(QStringLiteral("exitSimulationButton"));
    exitButton_->setAccessibleName(QStringLiteral("Exit Simulation"));
    placeInTwips(exitButton_, 5070, 5415, 1575, 375);
    // Going through close() rather than hiding runs closeEvent, the same path as the close box.
    connect(exitButton_, &QPushButton::clicked, this, &QWidget::close);
}

SimulationWindow::~SimulationWindow() = default;

void SimulationWindow::prepare(AppState& state, SimulationKind kind) {
    state.status.setBusy(true);
    titleLabel_->setText(kApplicationTitle);
    // The title was empty when the label was built, so its width can only be checked now.
    widenToText(titleLabel_);
    titleLabel_->setAccessibleName(kApplicationTitle);
    versionLabel_->setText(programVersionText());
    versionLabel_->setAccessibleName(versionLabel_->text());
    setWindowTitle(kApplicationTitle);
    setAccessibleName(kApplicationTitle);

    // Copied before anything uses it, so the pages and the simulation see the same commands, and
    // later edits in the main window do not alter what is shown here.
    commands_ = state.commands;
    const bool folders = state.selection.renameList.mode() == ListMode::Folders;
    pages_->show(commands_, state.page, folders);

    // Measured in the list's own font, so the extent fits the text as the list draws it. The
    // lambda holds its own copy of the metrics.
    const QFontMetricsF metrics(list_->font());
    results_ = RunSimulation(state, kind, commands_, [metrics](const QString& text) {
        return metrics.horizontalAdvance(text);
    });
    // Stored before the lines, because setStringList resets the model and the layout that follows
    // asks the delegate for row sizes.
    delegate_->extent = results_.extent;
    model_->setStringList(results_.lines);
}

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// argument, and hides the free function.
void SimulationWindow::showCentred() { tv::showCentred(*this); }

// onClosed runs while the window still exists, since Qt acts on delete-on-close only after this
// handler returns. The callback may therefore compare or clear pointers to the window, but must
// not delete it.
void SimulationWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (onClosed) onClosed();
}

}  // namespace tv
