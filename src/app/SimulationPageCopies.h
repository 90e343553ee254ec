#pragma once

#include <memory>

#include <QWidget>

#include "app/CommandPageControls.h"

// The simulation window's copies of the three command pages: the same
// controls as the main window's, but no typing filter and no reactions. The
// boxes take typing, and nothing ever reads them: the simulation runs on the
// window's own copy of the command set.
namespace tv {

// Places a control at a position and size given in twips (15 to the pixel).
void placeInTwips(QWidget* control, double left, double top, double width, double height);

class SimulationPageCopies {
public:
    // Builds the pages as hidden children of parent.
    explicit SimulationPageCopies(QWidget* parent);
    ~SimulationPageCopies();

    QWidget* page(CommandPage page) const { return controls_->page(page); }

    // Puts the fields of commands into the boxes, shows page and hides the
    // other two; in folders mode the Ext box is disabled.
    void show(const CommandSet& commands, CommandPage page, bool foldersMode);

private:
    std::unique_ptr<CommandPageControls> controls_;
};

}  // namespace tv
