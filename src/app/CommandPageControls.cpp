/*
 * Turns the table of command page fields into Qt widgets and moves values between them and a
 * CommandSet. makePages comes first, since the constructor needs the page widgets as parents for
 * the controls it builds. A window then picks one of the two placements and may attach key
 * filtering and write-back. User changes flow from widget to CommandSet through the member
 * pointers in the table, and show carries values the other way. The steps after construction walk
 * controls_, which the constructor fills.
 */
#include "app/CommandPageControls.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/KeyFilter.h"
#include "app/TypedChoice.h"
#include "runs/CommandPages.h"

namespace tv {

// The cast relies on makeControl having built a QLineEdit for this field kind. Null means another
// kind, and the loops below use that to choose their branch; combo and check work alike.
QLineEdit* PageControl::edit() const {
    return field->control == FieldControl::Edit ? static_cast<QLineEdit*>(control) : nullptr;
}
QComboBox* PageControl::combo() const {
    return field->control == FieldControl::Choice ? static_cast<QComboBox*>(control) : nullptr;
}
QCheckBox* PageControl::check() const {
    return field->control == FieldControl::Check ? static_cast<QCheckBox*>(control) : nullptr;
}

namespace {

QWidget* makeControl(QWidget* page, const CommandPageField& field) {
    switch (field.control) {
    case FieldControl::Edit: return new QLineEdit(page);
    case FieldControl::Choice: {
        auto* combo = new QComboBox(page);
        // The text can be typed over; the runs compare it with the list.
        makeTypedChoice(combo);
        combo->addItems(field.choices);
        combo->setMinimumContentsLength(4);
        // Measured after addItems, since the width comes from the widest entry: one of 100 pixels
        // gives a list at least 124 wide.
        combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
        return combo;
    }
    case FieldControl::Check: return new QCheckBox(field.label, page);
    }
    // A kind added without a case above would end here, and the constructor uses the result
    // without a null check.
    return nullptr;
}

}  // namespace

CommandPageControls::Pages CommandPageControls::makePages(QWidget* parent) {
    Pages pages{};
    // The order must follow CommandPage, because the index is cast to it below and page() indexes
    // the same way.
    const char* names[] = {"TextCommands", "NumberCommands", "AttributeCommands"};
    for (std::size_t i = 0; i < pages.size(); ++i) {
        auto* page = new QFrame(parent);
        page->setObjectName(QString::fromLatin1(names[i]));
        // A page is heard by the heading it shows under.
        page->setAccessibleName(commandPageHeading(static_cast<CommandPage>(i)));
        pages[i] = page;
    }
    return pages;
}

CommandPageControls::CommandPageControls(const Pages& pages, ControlNames names) : pages_(pages) {
    for (const CommandPageField& field : commandPageFields()) {
        QWidget* page = this->page(field.page);
        // The record points into the table instead of copying the entry, so the table must outlive
        // this object.
        PageControl c{&field, makeControl(page, field), nullptr};
        const QString name = controlName(field, names);
        c.control->setObjectName(name);
        c.control->setAccessibleName(field.accessibleName);
        if (!field.toolTip.isEmpty()) c.control->setToolTip(field.toolTip);
        if (field.control != FieldControl::Check && !field.label.isEmpty()) {
            c.label = new QLabel(field.label, page);
            c.label->setObjectName(name + QStringLiteral("Label"));
            c.label->setAccessibleName(field.label);
            c.label->setBuddy(c.control);
            // A choice control is heard by its text and by the label that
            // names it; one that stands where its label would is heard by
            // the label alone, never shown.
            if (field.inLabelColumn) c.label->hide();
        }
        controls_.push_back(c);
    }
}

void CommandPageControls::placeInTwips(const Place& place) {
    using namespace pagelayout;
    for (const PageControl& c : controls_) {
        const CommandPageField& f = *c.field;
        if (f.control == FieldControl::Check) {
            // For a check box, row is itself the top position and is passed on unscaled, unlike
            // the row numbers multiplied below.
            place(c.control, kCheckLeft, f.row, f.width, kBoxHeight);
            continue;
        }
        const double top = kTop + f.row * (f.page == CommandPage::NumberCommands ? kNumberStep : kTextStep);
        if (f.inLabelColumn)
            place(c.control, kLabelLeft, top, kLabelWidth, kBoxHeight);
        else
            place(c.control, kBoxLeft, top, kBoxWidth, kBoxHeight);
        if (!c.label || f.inLabelColumn) continue;
        if (f.control == FieldControl::Edit) {
            // The longer labels take two lines of a smaller type.
            c.label->setWordWrap(true);
            QFont small = c.label->font();
            small.setPixelSize(10);
            c.label->setFont(small);
            // Starting 45 higher and being 90 taller keeps the label centred on its box, with 45
            // twips over at each end.
            place(c.label, kLabelLeft, top - 45, kLabelWidth, kBoxHeight + 90);
        } else {
            place(c.label, kLabelLeft, top, kLabelWidth, kBoxHeight);
        }
    }
}

// Expects pages without a layout, as Qt does not install a second one. Check boxes ignore their
// row here and stack in table order.
void CommandPageControls::placeInGrids() {
    QGridLayout* grids[2] = {new QGridLayout(pages_[0]), new QGridLayout(pages_[1])};
    auto* checks = new QVBoxLayout(pages_[2]);
    int rows[2] = {};
    for (const PageControl& c : controls_) {
        const CommandPageField& f = *c.field;
        if (f.control == FieldControl::Check) {
            checks->addWidget(c.control);
            continue;
        }
        const std::size_t i = f.page == CommandPage::NumberCommands ? 1 : 0;
        grids[i]->addWidget(c.control, f.row, f.inLabelColumn ? 0 : 1);
        if (c.label && !f.inLabelColumn) grids[i]->addWidget(c.label, f.row, 0);
        // One past the highest row used: with rows 0 to 5 this ends at 6, and the empty row 6 then
        // takes the spare height, keeping the controls at the top.
        rows[i] = std::max(rows[i], f.row + 1);
    }
    for (std::size_t i = 0; i < 2; ++i) grids[i]->setRowStretch(rows[i], 1);
    checks->addStretch(1);
}

void CommandPageControls::filterKeys(std::function<bool(CommandField, QChar)> accepts,
                                     std::function<void(const CommandPageField&)> typed) {
    for (const PageControl& c : controls_) {
        const CommandPageField* f = c.field;
        // Stays empty when typed is not given; edit boxes still get their filter then, while
        // choices get none.
        std::function<void()> afterKey;
        if (typed) afterKey = [typed, f] { typed(*f); };
        if (QLineEdit* edit = c.edit())
            edit->installEventFilter(new TypedKeyFilter(
                [accepts, f](QChar key) { return !accepts || accepts(f->field, key); }, afterKey, edit));
        else if (QComboBox* combo = c.combo(); combo && f->typingEnables && typed)
            combo->lineEdit()->installEventFilter(new TypedKeyFilter(nullptr, afterKey, combo));
    }
}

// The handlers keep a reference to commands, so it must outlive the connections, and a second call
// would connect everything twice. Edits and check boxes use signals that only user actions raise;
// currentTextChanged also fires when code changes a choice, which is why show blocks it.
void CommandPageControls::writeChangesTo(CommandSet& commands, std::function<void(const CommandPageField&)> changed) {
    for (const PageControl& c : controls_) {
        const CommandPageField* f = c.field;
        auto after = [changed, f] {
            if (changed) changed(*f);
        };
        if (QLineEdit* edit = c.edit())
            QObject::connect(edit, &QLineEdit::textEdited, edit, [&commands, f, after](const QString& text) {
                commands.*(f->text) = text;
                after();
            });
        else if (QComboBox* combo = c.combo())
            QObject::connect(combo, &QComboBox::currentTextChanged, combo, [&commands, f, after](const QString& text) {
                commands.*(f->text) = text;
                after();
            });
        else if (QCheckBox* box = c.check())
            QObject::connect(box, &QCheckBox::clicked, box, [&commands, f, after](bool on) {
                commands.*(f->flag) = on;
                after();
            });
    }
}

void CommandPageControls::show(const CommandSet& commands, CommandSet* selected) {
    for (const PageControl& c : controls_) {
        const CommandPageField& f = *c.field;
        if (QLineEdit* edit = c.edit()) {
            // Setting the same text again would move the cursor of the box
            // being typed into.
            if (edit->text() != commands.*f.text) edit->setText(commands.*f.text);
        } else if (QComboBox* combo = c.combo()) {
            const QSignalBlocker block(combo);
            const QString& value = commands.*f.text;
            // Without a match the index is -1: selected keeps its old value and only the shown
            // text changes.
            const int index = combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (index >= 0) {
                combo->setCurrentIndex(index);
                if (selected) selected->*f.text = combo->itemText(index);
            }
            // A typed-over text that is none of the choices is shown as it is.
            if (combo->currentText() != value) combo->setEditText(value);
            // Show the start of a text wider than the box, not its end.
            if (!combo->lineEdit()->hasFocus()) combo->lineEdit()->setCursorPosition(0);
        } else if (QCheckBox* box = c.check()) {
            // setChecked raises toggled but not clicked, so the write-back does not run.
            box->setChecked(commands.*f.flag);
        }
    }
}

void CommandPageControls::enableFileFields(bool on) {
    for (const PageControl& c : controls_) {
        // Check boxes are passed over even when marked fileOnly; enableChecks switches them.
        if (!c.field->fileOnly || c.check()) continue;
        c.control->setEnabled(on);
        if (c.label) c.label->setEnabled(on);
    }
}

void CommandPageControls::enableChecks(bool on) {
    for (const PageControl& c : controls_)
        if (QCheckBox* box = c.check()) box->setEnabled(on);
}

// Finds a control by the CommandSet text it is bound to, whatever its kind. The first in table
// order wins, and null means no field has that member.
QWidget* CommandPageControls::control(QString CommandSet::*member) const {
    for (const PageControl& c : controls_)
        if (c.field->text == member) return c.control;
    return nullptr;
}

QLineEdit* CommandPageControls::edit(CommandField field) const {
    for (const PageControl& c : controls_)
        if (c.edit() && c.field->field == field) return c.edit();
    return nullptr;
}

QComboBox* CommandPageControls::combo(QString CommandSet::*member) const {
    for (const PageControl& c : controls_)
        if (c.combo() && c.field->text == member) return c.combo();
    return nullptr;
}

}  // namespace tv
