/*
 * Ties the three command pages to the application state: typed keys are filtered against it,
 * changes go into its CommandSet, and show() puts values and enabled states back into the
 * controls. The constructor places the pages, creates their controls and then attaches the
 * callbacks. These use the state by reference, so it has to outlive the widget.
 */
#include "app/CommandPagesWidget.h"

#include <QComboBox>

#include "app/DateFieldMenu.h"
#include "app/Twips.h"
#include "core/PatternRule.h"
#include "runs/CommandPages.h"

namespace tv {

CommandPagesWidget::CommandPagesWidget(AppState& state, QWidget* parent) : QFrame(parent), state_(state) {
    setObjectName(QStringLiteral("commandPages"));
    setAccessibleName(QStringLiteral("Command Pages"));
    setFrameShape(QFrame::Box);

    const CommandPageControls::Pages pages = CommandPageControls::makePages(this);
    // The pages all get the same rectangle, so show() has to leave just one of them visible.
    for (QWidget* page : pages)
        placeTwips(page, 0, 0, pagelayout::kPageWidth, pagelayout::kPageHeight, HeightRule::Scales);
    controls_ = std::make_unique<CommandPageControls>(pages, ControlNames::ByKind);
    controls_->placeInTwips([](QWidget* control, double left, double top, double width, double height) {
        placeTwips(control, left, top, width, height);
    });
    controls_->filterKeys(
        [this](CommandField field, QChar c) {
            return acceptsTypedKey(field, c, state_.selection.renameList.mode() == ListMode::Folders,
                                   patternModeSelected(state_.commands));
        },
        [this](const CommandPageField& field) {
            // The state is updated before keyTyped() goes out, so its receivers read the new
            // button states.
            if (field.control == FieldControl::Edit)
                CommandKeyTyped(state_, field.field);
            else
                CaseKeyTyped(state_);
            emit keyTyped();
        });
    controls_->writeChangesTo(state_.commands, [this](const CommandPageField& field) {
        if (field.control == FieldControl::Check) emit attributeClicked();
    });
    for (const PageControl& c : controls_->controls()) {
        QComboBox* combo = c.combo();
        if (!combo) continue;
        QString CommandSet::*member = c.field->text;
        // The entry picked, not a text typed over the list.
        connect(combo, &QComboBox::currentIndexChanged, this, [this, member, combo](int index) {
            // Index -1 means that no entry is current; the last one picked is then kept.
            if (index >= 0) state_.pageView.selectedChoices.*member = combo->itemText(index);
        });
    }
    // The boxes are looked up by their ByKind names, so this has to come after the controls are
    // made.
    addDateFieldMenus(this, {"prefixEdit", "suffixEdit", "replaceEdit"},
                      [this] { return state_.selection.renameList.mode() != ListMode::Folders; });
}

CommandPagesWidget::~CommandPagesWidget() = default;

// Hides QWidget::show(), which needs its class name in front to be called on this type.
void CommandPagesWidget::show(const AppState& state) {
    controls_->show(state.commands, &state_.pageView.selectedChoices);
    controls_->enableFileFields(state.selection.view.fileOnlyFieldsEnabled);
    controls_->enableChecks(state.selection.view.attributeBoxesEnabled);
    for (CommandPage p : {CommandPage::TextCommands, CommandPage::NumberCommands, CommandPage::AttributeCommands})
        page(p)->setVisible(state.page == p);
}

}  // namespace tv
