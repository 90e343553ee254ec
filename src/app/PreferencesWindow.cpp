/*
 * Shows the stored preferences as tickable boxes and writes them back only when Done is pressed.
 * The constructor builds the controls and then ticks the boxes from what openPreferencesChoices
 * returns; done() reads the boxes again through choices() and hands them to
 * applyPreferencesChoices. Closing the window from its title bar skips that step, so ticks made
 * since opening are dropped. The startup folder button does not wait for Done: it calls
 * setStartupDirectory on the click. The window holds references to the state and the store, so
 * both must outlive it.
 */
#include "app/PreferencesWindow.h"

#include <algorithm>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "app/TwipLayout.h"
#include "runs/AppState.h"

namespace tv {

namespace {

// Ticking a box clears the others of its frame; clearing it changes nothing.
void groupBoxes(std::initializer_list<QCheckBox*> boxes) {
    for (QCheckBox* box : boxes) {
        // The list is copied into a vector because an initializer_list's array is gone once
        // groupBoxes returns, while the slot runs much later. Clearing another box fires its own
        // toggled(false), which returns at the first test, so the calls do not chase each other.
        QObject::connect(box, &QCheckBox::toggled, box, [box, boxes = std::vector<QCheckBox*>(boxes)](bool ticked) {
            if (!ticked) return;
            for (QCheckBox* other : boxes)
                if (other != box) other->setChecked(false);
        });
    }
}

}  // namespace

PreferencesWindow::PreferencesWindow(AppState& state, SettingsStore& store, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint),
      state_(state), store_(store) {
    setObjectName(QStringLiteral("PreferencesWindow"));
    setWindowTitle(QStringLiteral("TessaVane Preferences"));
    // Must come before showChoices, which dereferences the boxes created here.
    buildControls();
    showChoices(openPreferencesChoices(state_.prefs, store_));
}

void PreferencesWindow::buildControls() {
    const TwipLayout layout(*this);

    messagesFrame_ = new QGroupBox(QStringLiteral("Messages/Questions"), this);
    nameControl(*messagesFrame_, QStringLiteral("messagesFrame"), messagesFrame_->title());
    layout.place(*messagesFrame_, 75, 30, 4275, 855);
    enableAll_ = addOption(*messagesFrame_, QStringLiteral("enableAll"), QStringLiteral("Enable All"), 150, 270, 435, 270);
    disableAll_ = addOption(*messagesFrame_, QStringLiteral("disableAll"), QStringLiteral("Disable All"), 150, 510, 435, 510);

    attributedFrame_ = new QGroupBox(QStringLiteral("Attributed Files"), this);
    nameControl(*attributedFrame_, QStringLiteral("attributedFilesFrame"), attributedFrame_->title());
    layout.place(*attributedFrame_, 60, 945, 4275, 1125);
    ask_ = addOption(*attributedFrame_, QStringLiteral("askBeforeRenaming"), QStringLiteral("Ask before renaming"), 150,
                     240, 435, 270);
    skip_ = addOption(*attributedFrame_, QStringLiteral("skipAttributed"),
                      QStringLiteral("Skip all \"System,Hidden, and Read Only\" Files."), 150, 495, 420, 525);
    renameAll_ = addOption(*attributedFrame_, QStringLiteral("renameAllAttributed"),
                           QStringLiteral("Rename all \"System,Hidden, and Read Only\" Files."), 150, 780, 405, 780);

    // Connected before the constructor ticks anything, so the one-tick rule also holds while
    // choices are loaded.
    groupBoxes({enableAll_, disableAll_});
    groupBoxes({ask_, skip_, renameAll_});

    auto* startup = new QPushButton(QStringLiteral("Set Startup Directory To Current Directory"), this);
    nameControl(*startup, QStringLiteral("setStartupButton"), startup->text());
    layout.place(*startup, 60, 2145, 3135, 330);
    startup->setMinimumWidth(startup->sizeHint().width());
    connect(startup, &QPushButton::clicked, this, &PreferencesWindow::setStartupFolder);

    auto* doneButton = new QPushButton(QStringLiteral("Done"), this);
    nameControl(*doneButton, QStringLiteral("doneButton"), doneButton->text());
    layout.place(*doneButton, 3375, 2160, 960, 330);
    connect(doneButton, &QPushButton::clicked, this, &PreferencesWindow::done);

    // A caption wider than the design (a larger font) widens its frame and
    // the window rather than being cut off.
    int right = 0;
    // Widths are settled from the inside out: first the frames around their labels, then the
    // startup button, then Done's place, and last the window. Each step reads the geometry the one
    // before it left.
    for (QGroupBox* frame : {messagesFrame_, attributedFrame_}) {
        int needed = frame->width();
        // A label's geometry is relative to its frame, so its right edge compares directly with
        // the frame's width.
        for (QLabel* label : frame->findChildren<QLabel*>())
            needed = std::max(needed, label->geometry().right() + layout.px(150));
        frame->resize(needed, frame->height());
        right = std::max(right, frame->geometry().right());
    }
    startup->resize(std::max(startup->width(), startup->sizeHint().width()), startup->height());
    // Done keeps its design place unless the startup button or the wider frame pushes it right.
    // QRect::right() is the last pixel inside, hence the + 1: with right = 299 and a button 64
    // wide, the left edge is 236 and the button covers 236 to 299, flush with the frame.
    const int doneLeft = std::max({doneButton->x(), startup->geometry().right() + layout.px(180),
                                   right + 1 - doneButton->width()});
    doneButton->move(doneLeft, doneButton->y());
    right = std::max(right, doneButton->geometry().right());
    setFixedSize(right + layout.px(60), doneButton->geometry().bottom() + layout.px(60));
}

QCheckBox* PreferencesWindow::addOption(QGroupBox& frame, const QString& name, const QString& text, int boxLeft,
                                        int boxTop, int labelLeft, int labelTop) {
    const TwipLayout layout(*this);
    auto* box = new QCheckBox(&frame);
    nameControl(*box, name + QStringLiteral("Box"), text);
    // The style's own size hint wins where it is wider than the design's 225 units, so the
    // indicator is not clipped.
    box->setGeometry(QRect(QPoint(layout.px(boxLeft), layout.px(boxTop)),
                           QSize(std::max(layout.px(225), box->sizeHint().width()), box->sizeHint().height())));
    // The text beside the box is a plain label: clicking it does nothing.
    auto* label = new QLabel(text, &frame);
    nameControl(*label, name + QStringLiteral("Label"), text);
    layout.placeSized(*label, labelLeft, labelTop);
    // Never under a box drawn wider than the design's.
    label->move(std::max(label->x(), box->geometry().right() + 4), label->y());
    return box;
}

void PreferencesWindow::showChoices(const PreferencesChoices& choices) {
    // With the boxes already linked, the last true value of a frame wins: ask and skip both true
    // would end with only skip ticked.
    enableAll_->setChecked(choices.enableAll);
    disableAll_->setChecked(choices.disableAll);
    ask_->setChecked(choices.ask);
    skip_->setChecked(choices.skip);
    renameAll_->setChecked(choices.renameAll);
}

PreferencesChoices PreferencesWindow::choices() const {
    // The values are matched by position, so their order must follow that of PreferencesChoices.
    return {enableAll_->isChecked(), disableAll_->isChecked(), ask_->isChecked(), skip_->isChecked(),
            renameAll_->isChecked()};
}

void PreferencesWindow::done() {
    applyPreferencesChoices(choices(), state_.prefs, store_);
    close();
}

void PreferencesWindow::setStartupFolder() {
    // The drive and folder are read at the click, so they are those selected in the shared state
    // at that moment, not when the window opened.
    setStartupDirectory(state_.prompt, store_, state_.selection.driveText, state_.selection.selectedFolder);
}

}  // namespace tv
