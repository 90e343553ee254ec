#include "app/SimulationPageCopies.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>

namespace tv {

void placeInTwips(QWidget* control, double left, double top, double width, double height) {
    constexpr double kTwipsPerPixel = 15.0;
    control->setGeometry(qRound(left / kTwipsPerPixel), qRound(top / kTwipsPerPixel), qRound(width / kTwipsPerPixel),
                         qRound(height / kTwipsPerPixel));
}

namespace {

using namespace pagelayout;

QLabel* addLabel(QWidget* page, const CommandPageField& field, double top, double height) {
    auto* label = new QLabel(field.label, page);
    label->setObjectName(QString::fromLatin1(field.objectName) + QStringLiteral("Label"));
    label->setAccessibleName(field.label);
    label->setWordWrap(true);
    placeInTwips(label, kLabelLeft, top, kLabelWidth, height);
    return label;
}

QWidget* addControl(QWidget* page, const CommandPageField& field) {
    const double step = field.page == CommandPage::NumberCommands ? kNumberStep : kTextStep;
    const double top = kTop + field.row * step;
    QWidget* control = nullptr;
    switch (field.control) {
    case FieldControl::Edit: {
        auto* edit = new QLineEdit(page);
        placeInTwips(edit, kBoxLeft, top, kBoxWidth, kBoxHeight);
        if (!field.label.isEmpty()) addLabel(page, field, top - 30, kBoxHeight + 60)->setBuddy(edit);
        control = edit;
        break;
    }
    case FieldControl::Choice: {
        auto* combo = new QComboBox(page);
        // The text can be typed over, as on the main window's pages.
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->addItems(field.choices);
        if (field.label.isEmpty()) {
            // Ext Mode stands where the other rows have their label.
            placeInTwips(combo, kLabelLeft, top, kLabelWidth, kBoxHeight);
        } else {
            placeInTwips(combo, kBoxLeft, top, kBoxWidth, kBoxHeight);
            addLabel(page, field, top, kBoxHeight)->setBuddy(combo);
        }
        control = combo;
        break;
    }
    case FieldControl::Check: {
        auto* box = new QCheckBox(field.label, page);
        const bool wide = field.flag == &CommandSet::addToAttrib;
        placeInTwips(box, kCheckLeft, field.row, wide ? 2880 : 2000, 285);
        control = box;
        break;
    }
    }
    control->setObjectName(QString::fromLatin1(field.objectName));
    control->setAccessibleName(field.accessibleName);
    control->setToolTip(field.toolTip);
    return control;
}

}  // namespace

SimulationPageCopies::SimulationPageCopies(QWidget* parent) {
    const char* names[] = {"TextCommands", "NumberCommands", "AttributeCommands"};
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        auto* page = new QFrame(parent);
        page->setObjectName(QString::fromLatin1(names[i]));
        page->setAccessibleName(QString::fromLatin1(names[i]));
        page->setFrameShape(QFrame::Box);
        // The attribute page stands a little lower than the other two.
        placeInTwips(page, 3780, i == 2 ? 660 : 630, 3000, 3360);
        page->hide();
        pages_[i] = page;
    }
    for (const CommandPageField& field : commandPageFields())
        controls_.push_back({&field, addControl(page(field.page), field)});
}

void SimulationPageCopies::show(const CommandSet& commands, CommandPage shown, bool foldersMode) {
    for (const Control& c : controls_) {
        const CommandPageField& field = *c.field;
        switch (field.control) {
        case FieldControl::Edit: static_cast<QLineEdit*>(c.widget)->setText(commands.*field.text); break;
        case FieldControl::Choice: {
            auto* combo = static_cast<QComboBox*>(c.widget);
            const QString& value = commands.*field.text;
            const int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) combo->setCurrentIndex(index);
            // A typed-over text that is none of the choices is shown as it is.
            if (combo->currentText() != value) combo->setEditText(value);
            // Show the start of a text longer than the box.
            combo->lineEdit()->setCursorPosition(0);
            break;
        }
        case FieldControl::Check: static_cast<QCheckBox*>(c.widget)->setChecked(commands.*field.flag); break;
        }
        if (field.text == &CommandSet::ext) c.widget->setEnabled(!foldersMode);
    }
    for (std::size_t i = 0; i < pages_.size(); ++i) pages_[i]->setVisible(static_cast<std::size_t>(shown) == i);
}

}  // namespace tv
