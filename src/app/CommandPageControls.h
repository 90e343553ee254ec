#pragma once

#include <array>
#include <functional>
#include <vector>

#include "app/CommandPageFields.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QWidget;

// The controls of the three command pages of one window, built from the one
// table of page fields. The window decides where the pages stand, which key
// filter the boxes take and where their changes go; what a control is, is
// decided here.
namespace tv {

struct PageControl {
    const CommandPageField* field = nullptr;
    QWidget* control = nullptr;   // a QLineEdit, QComboBox or QCheckBox by field->control
    QLabel* label = nullptr;      // none for Ext and the check boxes
    QLineEdit* edit() const;
    QComboBox* combo() const;
    QCheckBox* check() const;
};

class CommandPageControls {
public:
    using Pages = std::array<QWidget*, 3>;
    // Makes the three pages as children of parent, named after the pages and
    // heard by their headings. Each window places them itself.
    static Pages makePages(QWidget* parent);

    // Builds every field's control on its page.
    CommandPageControls(const Pages& pages, ControlNames names);

    // Places the controls in twips within their pages through place, as the
    // main window lays its pages out.
    using Place = std::function<void(QWidget* control, double left, double top, double width, double height)>;
    void placeInTwips(const Place& place);
    // Lays every page out as a grid: labels left, boxes right.
    void placeInGrids();

    // The program's one key filter on every box: accepts decides whether a
    // typed character reaches it; typed, when given, runs after every typed
    // key, refused or not (also on a choice whose typing enables buttons).
    void filterKeys(std::function<bool(CommandField, QChar)> accepts,
                    std::function<void(const CommandPageField&)> typed);
    // Every change the user makes goes into commands; changed, when given,
    // runs after it.
    void writeChangesTo(CommandSet& commands, std::function<void(const CommandPageField&)> changed = {});

    // Shows the fields of commands. A choice that lists the value selects
    // that entry, and selected (when given) takes it; the text is shown as
    // it is either way. Signals of the choices are held back.
    void show(const CommandSet& commands, CommandSet* selected = nullptr);
    // The edits and choices that need files, and their labels.
    void enableFileFields(bool on);
    void enableChecks(bool on);

    const std::vector<PageControl>& controls() const { return controls_; }
    QWidget* page(CommandPage page) const { return pages_[static_cast<std::size_t>(page)]; }
    QLineEdit* edit(CommandField field) const;
    QComboBox* combo(QString CommandSet::*member) const;
    QWidget* control(QString CommandSet::*member) const;

private:
    Pages pages_{};
    std::vector<PageControl> controls_;
};

}  // namespace tv
