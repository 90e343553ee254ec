#pragma once

#include <memory>

#include <QFrame>

#include "app/CommandPageControls.h"
#include "runs/AppState.h"

class QComboBox;
class QLineEdit;

namespace tv {

// The command-page area: TextCommands, NumberCommands and
// AttributeCommands, one shown at a time. Every edit is written into the
// state's CommandSet at once; show() puts the state back into the boxes.
class CommandPagesWidget : public QFrame {
    Q_OBJECT
public:
    CommandPagesWidget(AppState& state, QWidget* parent);
    ~CommandPagesWidget() override;

    void show(const AppState& state);
    QWidget* page(CommandPage page) const { return controls_->page(page); }
    QLineEdit* edit(CommandField field) const { return controls_->edit(field); }
    QComboBox* caseCombo() const { return controls_->combo(&CommandSet::caseMode); }
    QComboBox* modeCombo() const { return controls_->combo(&CommandSet::mode); }
    QComboBox* extModeCombo() const { return controls_->combo(&CommandSet::extMode); }
    QComboBox* whileAddingCombo() const { return controls_->combo(&CommandSet::whileAddingNumb); }

signals:
    // A key was typed into a box (the filter has run); the buttons it
    // enables are in the state.
    void keyTyped();
    // An attribute box was clicked.
    void attributeClicked();

private:
    AppState& state_;
    std::unique_ptr<CommandPageControls> controls_;
};

}  // namespace tv
