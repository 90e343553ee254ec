#pragma once

#include <array>
#include <vector>

#include <QWidget>

#include "app/CommandPageFields.h"

// The simulation window's copies of the three command pages: the same
// labels, tooltips and choices as the main window's, but no typing filter and
// no reactions. The boxes take typing, and nothing ever reads them: the
// simulation runs on the window's own copy of the command set.
namespace tv {

// Places a control at a position and size given in twips (15 to the pixel).
void placeInTwips(QWidget* control, double left, double top, double width, double height);

class SimulationPageCopies {
public:
    // Builds the pages as hidden children of parent.
    explicit SimulationPageCopies(QWidget* parent);

    QWidget* page(CommandPage page) const { return pages_[static_cast<std::size_t>(page)]; }

    // Puts the fields of commands into the boxes, shows page and hides the
    // other two; in folders mode the Ext box is disabled.
    void show(const CommandSet& commands, CommandPage page, bool foldersMode);

private:
    struct Control {
        const CommandPageField* field;
        QWidget* widget;
    };
    std::array<QWidget*, 3> pages_{};
    std::vector<Control> controls_;
};

}  // namespace tv
