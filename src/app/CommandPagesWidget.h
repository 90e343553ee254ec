#pragma once

#include <vector>

#include <QFrame>

#include "runs/AppState.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

namespace tv {

// The command-page area: TextCommands, NumberCommands and
// AttributeCommands, one shown at a time. Every edit is written into the
// state's CommandSet at once; show() puts the state back into the boxes.
class CommandPagesWidget : public QFrame {
    Q_OBJECT
public:
    CommandPagesWidget(AppState& state, QWidget* parent);

    void show(const AppState& state);
    QWidget* page(CommandPage page) const;
    QLineEdit* edit(CommandField field) const;
    QComboBox* caseCombo() const { return caseCombo_; }
    QComboBox* modeCombo() const { return modeCombo_; }
    QComboBox* extModeCombo() const { return extModeCombo_; }
    QComboBox* whileAddingCombo() const { return whileAddingCombo_; }

signals:
    // A key was typed into a box (the filter has run); the buttons it
    // enables are in the state.
    void keyTyped();
    // An attribute box was clicked.
    void attributeClicked();

private:
    struct Box {
        CommandField field;
        QString CommandSet::*member;
        QLineEdit* edit;
        QLabel* label;   // none for Ext
        bool fileOnly;   // disabled while folders are shown
    };
    struct Choice {
        QString CommandSet::*member;
        QComboBox* combo;
        QLabel* label;
        bool fileOnly;
    };
    struct Check {
        bool CommandSet::*member;
        QCheckBox* box;
    };

    QWidget* makePage(const char* objectName, CommandPage which);
    void addBox(QWidget* page, int row, double step, CommandField field, QString CommandSet::*member,
                const char* objectName, const QString& label, const QString& tip, bool fileOnly);
    QComboBox* addChoice(QWidget* page, int row, double step, QString CommandSet::*member, const char* objectName,
                         const QString& label, const QStringList& choices, bool fileOnly);
    void addCheck(QWidget* page, double top, bool CommandSet::*member, const char* objectName,
                  const QString& caption, double width = 2000);

    AppState& state_;
    QWidget* pages_[3] = {};
    std::vector<Box> boxes_;
    std::vector<Choice> choices_;
    std::vector<Check> checks_;
    QComboBox* caseCombo_ = nullptr;
    QComboBox* modeCombo_ = nullptr;
    QComboBox* extModeCombo_ = nullptr;
    QComboBox* whileAddingCombo_ = nullptr;
};

}  // namespace tv
