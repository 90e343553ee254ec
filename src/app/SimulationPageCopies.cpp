/*
 * Builds the command pages hidden, positions them and their controls in twips, and later fills
 * them from a command set and shows the chosen one. The parent widget owns the pages, while this
 * class owns the object that manages their controls.
 */
#include "app/SimulationPageCopies.h"

#include <QFrame>

namespace tv {

void placeInTwips(QWidget* control, double left, double top, double width, double height) {
    constexpr double kTwipsPerPixel = 15.0;
    control->setGeometry(qRound(left / kTwipsPerPixel), qRound(top / kTwipsPerPixel), qRound(width / kTwipsPerPixel),
                         qRound(height / kTwipsPerPixel));
}

SimulationPageCopies::SimulationPageCopies(QWidget* parent) {
    const CommandPageControls::Pages pages = CommandPageControls::makePages(parent);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        // The cast is unchecked: it relies on makePages building each page as a QFrame.
        static_cast<QFrame*>(pages[i])->setFrameShape(QFrame::Box);
        // The attribute page stands a little lower than the other two.
        placeInTwips(pages[i], 3780, i == 2 ? 660 : 630, pagelayout::kPageWidth, pagelayout::kPageHeight);
        pages[i]->hide();
    }
    controls_ = std::make_unique<CommandPageControls>(pages, ControlNames::ByKind);
    controls_->placeInTwips(placeInTwips);
}

SimulationPageCopies::~SimulationPageCopies() = default;

void SimulationPageCopies::show(const CommandSet& commands, CommandPage shown, bool foldersMode) {
    controls_->show(commands);
    // Set in both directions on each call, so leaving folders mode enables the box again.
    controls_->control(&CommandSet::ext)->setEnabled(!foldersMode);
    // Going through all three pages also hides the one shown before.
    for (CommandPage p : {CommandPage::TextCommands, CommandPage::NumberCommands, CommandPage::AttributeCommands})
        page(p)->setVisible(p == shown);
}

}  // namespace tv
