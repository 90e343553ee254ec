#include "app/CommandPagesWidget.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include "app/DateFieldMenu.h"
#include "app/KeyFilter.h"
#include "app/Twips.h"
#include "app/TypedChoice.h"
#include "runs/CommandPages.h"

namespace tv {

namespace {

// Columns of a page, in twips within the 3000 x 3360 area.
constexpr double kLabelLeft = 60;
constexpr double kLabelWidth = 1740;
constexpr double kBoxLeft = 1830;
constexpr double kBoxWidth = 1110;
constexpr double kBoxHeight = 285;
constexpr double kTop = 60;
constexpr double kTextStep = 360;
constexpr double kNumberStep = 330;

}  // namespace

CommandPagesWidget::CommandPagesWidget(AppState& state, QWidget* parent) : QFrame(parent), state_(state) {
    setObjectName(QStringLiteral("commandPages"));
    setAccessibleName(QStringLiteral("Command Pages"));
    setFrameShape(QFrame::Box);

    QWidget* text = makePage("TextCommands", CommandPage::TextCommands);
    pages_[0] = text;
    addBox(text, 0, kTextStep, CommandField::Prefix, &CommandSet::prefix, "prefixEdit", QStringLiteral("Add Prefix"),
           QStringLiteral("Enter characters to be added to the beginning of the file name."), false);
    addBox(text, 1, kTextStep, CommandField::Suffix, &CommandSet::suffix, "suffixEdit", QStringLiteral("Add Suffix"),
           QStringLiteral("Enter characters to be added to the end of the file name."), false);
    addBox(text, 2, kTextStep, CommandField::Search, &CommandSet::search, "searchEdit", QStringLiteral("Search For"),
           QStringLiteral("Enter characters to be searched for."), false);
    addBox(text, 3, kTextStep, CommandField::Replace, &CommandSet::replace, "replaceEdit",
           QStringLiteral("Replace With"), QStringLiteral("Enter characters to replace searched characters."), false);
    modeCombo_ = addChoice(text, 4, kTextStep, &CommandSet::mode, "modeCombo", QStringLiteral("Replace Mode"),
                           modeChoices(), false);
    addBox(text, 5, kTextStep, CommandField::Remove, &CommandSet::remove, "removeEdit",
           QStringLiteral("Number of Characters To Remove"),
           QStringLiteral("Enter number of characters you wish to remove from file name."), false);
    addBox(text, 6, kTextStep, CommandField::StartPos, &CommandSet::startPos, "startPosEdit",
           QStringLiteral("Add, Search, Remove Start Pos'n"),
           QStringLiteral("Enter position number you wish to start adding, searching or removing at."), false);
    // The extension mode stands where the other rows have their label.
    extModeCombo_ = addChoice(text, 7, kTextStep, &CommandSet::extMode, "extModeCombo", QString(), extModeChoices(),
                              true);
    placeTwips(extModeCombo_, kLabelLeft, kTop + 7 * kTextStep, kLabelWidth, kBoxHeight);
    extModeCombo_->setAccessibleName(QStringLiteral("Extension mode"));
    // A choice control is heard by its text and by the label that names it;
    // this one stands where a label would, so its label is never shown.
    auto* extModeLabel = new QLabel(QStringLiteral("Extension mode"), text);
    extModeLabel->setObjectName(QStringLiteral("extModeComboLabel"));
    extModeLabel->setAccessibleName(extModeLabel->text());
    extModeLabel->setBuddy(extModeCombo_);
    extModeLabel->hide();
    addBox(text, 7, kTextStep, CommandField::Ext, &CommandSet::ext, "extEdit", QString(),
           QStringLiteral("Enter characters if you wish to change the extension of the file name."), true);
    caseCombo_ = addChoice(text, 8, kTextStep, &CommandSet::caseMode, "caseCombo", QStringLiteral("Case"),
                           caseChoices(), false);
    caseCombo_->lineEdit()->installEventFilter(new TypedKeyFilter(nullptr, [this] {
        CaseKeyTyped(state_);
        emit keyTyped();
    }, caseCombo_));

    QWidget* number = makePage("NumberCommands", CommandPage::NumberCommands);
    pages_[1] = number;
    struct NumberRow {
        CommandField field;
        QString CommandSet::*member;
        const char* object;
        const char* label;
        const char* tip;
    };
    const NumberRow rows[] = {
        {CommandField::PrefixNum, &CommandSet::prefixNum, "prefixNumEdit", "Add Prefix#",
         "Enter a starting number that will be added to the beggining of files."},
        {CommandField::SuffixNum, &CommandSet::suffixNum, "suffixNumEdit", "Add Suffix#",
         "Enter a starting number that will be added to the end of files."},
        {CommandField::ExtNum, &CommandSet::extNum, "extNumEdit", "Add Ext.#",
         "Enter a starting number that will be added to the extension of files."},
        {CommandField::SearchNum, &CommandSet::searchNum, "searchNumEdit", "Start Search#",
         "Enter starting number to be searched for."},
        {CommandField::EndNum, &CommandSet::endNum, "endNumEdit", "End Search#", "Enter last number to be searched for."},
        {CommandField::ReplaceNum, &CommandSet::replaceNum, "replaceNumEdit", "Replace#",
         "Enter starting number that will replace searched numbers."},
        {CommandField::IncBy, &CommandSet::incBy, "incByEdit", "Increment By", "Enter a number to increment by."},
    };
    int row = 0;
    for (const NumberRow& r : rows)
        addBox(number, row++, kNumberStep, r.field, r.member, r.object, QString::fromUtf8(r.label),
               QString::fromUtf8(r.tip), true);
    whileAddingCombo_ = addChoice(number, row++, kNumberStep, &CommandSet::whileAddingNumb, "whileAddingNumbCombo",
                                  QStringLiteral("While Adding #'s"), whileAddingNumbChoices(), true);
    addBox(number, row++, kNumberStep, CommandField::Leading0, &CommandSet::leading0, "leading0Edit",
           QStringLiteral("Leading Text / 0's"),
           QStringLiteral("Enter any leading text or zero's to be added while numbering."), true);
    addBox(number, row++, kNumberStep, CommandField::Trailing0, &CommandSet::trailing0, "trailing0Edit",
           QStringLiteral("Trailing Text /0's"),
           QStringLiteral("Enter any trailiing text or zero's to be added while numbering."), true);

    QWidget* attrib = makePage("AttributeCommands", CommandPage::AttributeCommands);
    pages_[2] = attrib;
    addCheck(attrib, 300, &CommandSet::setReadOnly, "readOnlyCheck", QStringLiteral("Read Only"));
    addCheck(attrib, 660, &CommandSet::setHidden, "hiddenCheck", QStringLiteral("Hidden"));
    addCheck(attrib, 1020, &CommandSet::setArchive, "archiveCheck", QStringLiteral("Archive"));
    addCheck(attrib, 1380, &CommandSet::setSystem, "systemCheck", QStringLiteral("System"));
    addCheck(attrib, 1980, &CommandSet::addToAttrib, "addToAttribCheck",
             QStringLiteral("Add To Current Attribute Setting"), 2880);
    addDateFieldMenus(this, {"prefixEdit", "suffixEdit", "replaceEdit"},
                      [this] { return state_.selection.renameList.mode() != ListMode::Folders; });
}

QWidget* CommandPagesWidget::makePage(const char* objectName, CommandPage which) {
    auto* page = new QFrame(this);
    page->setObjectName(QString::fromLatin1(objectName));
    // A page is heard by the heading it shows under.
    page->setAccessibleName(commandPageHeading(which));
    placeTwips(page, 0, 0, 3000, 3360, HeightRule::Scales);
    return page;
}

void CommandPagesWidget::addBox(QWidget* page, int row, double step, CommandField field,
                                QString CommandSet::*member, const char* objectName, const QString& label,
                                const QString& tip, bool fileOnly) {
    const double top = kTop + row * step;
    QLabel* caption = nullptr;
    if (!label.isEmpty()) {
        caption = new QLabel(label, page);
        caption->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Label"));
        caption->setAccessibleName(label);
        caption->setWordWrap(true);
        QFont small = caption->font();
        small.setPixelSize(10);
        caption->setFont(small);
        placeTwips(caption, kLabelLeft, top - 45, kLabelWidth, kBoxHeight + 90);
    }
    auto* edit = new QLineEdit(page);
    edit->setObjectName(QString::fromLatin1(objectName));
    edit->setAccessibleName(label.isEmpty() ? QStringLiteral("Extension") : label);
    edit->setToolTip(tip);
    if (caption) caption->setBuddy(edit);
    placeTwips(edit, kBoxLeft, top, kBoxWidth, kBoxHeight);
    connect(edit, &QLineEdit::textEdited, this, [this, member](const QString& text) { state_.commands.*member = text; });
    edit->installEventFilter(new TypedKeyFilter(
        [this, field](QChar c) {
            return acceptsTypedKey(field, c, state_.selection.renameList.mode() == ListMode::Folders);
        },
        [this, field] {
            CommandKeyTyped(state_, field);
            emit keyTyped();
        },
        edit));
    boxes_.push_back(Box{field, member, edit, caption, fileOnly});
}

QComboBox* CommandPagesWidget::addChoice(QWidget* page, int row, double step, QString CommandSet::*member,
                                         const char* objectName, const QString& label, const QStringList& choices,
                                         bool fileOnly) {
    const double top = kTop + row * step;
    QLabel* caption = nullptr;
    if (!label.isEmpty()) {
        caption = new QLabel(label, page);
        caption->setObjectName(QString::fromLatin1(objectName) + QStringLiteral("Label"));
        caption->setAccessibleName(label);
        placeTwips(caption, kLabelLeft, top, kLabelWidth, kBoxHeight);
    }
    auto* combo = new QComboBox(page);
    combo->setObjectName(QString::fromLatin1(objectName));
    combo->setAccessibleName(label);
    // The text can be typed over; the runs compare it with the list.
    makeTypedChoice(combo);
    combo->addItems(choices);
    combo->setMinimumContentsLength(4);
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
    if (caption) caption->setBuddy(combo);
    placeTwips(combo, kBoxLeft, top, kBoxWidth, kBoxHeight);
    connect(combo, &QComboBox::currentTextChanged, this,
            [this, member](const QString& text) { state_.commands.*member = text; });
    connect(combo, &QComboBox::currentIndexChanged, this, [this, member, combo](int index) {
        if (index >= 0) state_.pageView.selectedChoices.*member = combo->itemText(index);
    });
    choices_.push_back(Choice{member, combo, caption, fileOnly});
    return combo;
}

void CommandPagesWidget::addCheck(QWidget* page, double top, bool CommandSet::*member, const char* objectName,
                                  const QString& caption, double width) {
    auto* box = new QCheckBox(caption, page);
    box->setObjectName(QString::fromLatin1(objectName));
    box->setAccessibleName(caption);
    placeTwips(box, 240, top, width, 285);
    connect(box, &QCheckBox::clicked, this, [this, member](bool on) {
        state_.commands.*member = on;
        emit attributeClicked();
    });
    checks_.push_back(Check{member, box});
}

QWidget* CommandPagesWidget::page(CommandPage page) const { return pages_[static_cast<int>(page)]; }

QLineEdit* CommandPagesWidget::edit(CommandField field) const {
    for (const Box& box : boxes_)
        if (box.field == field) return box.edit;
    return nullptr;
}

void CommandPagesWidget::show(const AppState& state) {
    const bool fileOnly = state.selection.view.fileOnlyFieldsEnabled;
    for (const Box& box : boxes_) {
        const QString& value = state.commands.*box.member;
        // Setting the same text again would move the cursor of the box
        // being typed into.
        if (box.edit->text() != value) box.edit->setText(value);
        if (box.fileOnly) {
            box.edit->setEnabled(fileOnly);
            if (box.label) box.label->setEnabled(fileOnly);
        }
    }
    for (const Choice& choice : choices_) {
        const QSignalBlocker block(choice.combo);
        const QString& value = state.commands.*choice.member;
        const int index = choice.combo->findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            choice.combo->setCurrentIndex(index);
            state_.pageView.selectedChoices.*choice.member = choice.combo->itemText(index);
        }
        if (choice.combo->currentText() != value) choice.combo->setEditText(value);
        // Show the start of a text wider than the box, not its end.
        if (!choice.combo->lineEdit()->hasFocus()) choice.combo->lineEdit()->setCursorPosition(0);
        if (choice.fileOnly) {
            choice.combo->setEnabled(fileOnly);
            if (choice.label) choice.label->setEnabled(fileOnly);
        }
    }
    for (const Check& check : checks_) {
        check.box->setChecked(state.commands.*check.member);
        check.box->setEnabled(state.selection.view.attributeBoxesEnabled);
    }
    for (int i = 0; i < 3; ++i) pages_[i]->setVisible(static_cast<int>(state.page) == i);
}

}  // namespace tv
