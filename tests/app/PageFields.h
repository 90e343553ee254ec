#pragma once

// The one check that a window shows the command pages of the page table.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "app/CommandPageFields.h"

namespace tv::test {

// Every row of the table stands on its page of window under its name, with
// the table's label, tooltip, accessible name and choices.
inline void expectPagesFromTheTable(const QWidget& window, ControlNames names) {
    const char* pages[] = {"TextCommands", "NumberCommands", "AttributeCommands"};
    for (const CommandPageField& f : commandPageFields()) {
        const QString name = controlName(f, names);
        SCOPED_TRACE(name.toStdString());
        QWidget* control = window.findChild<QWidget*>(name);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), pages[static_cast<int>(f.page)]);
        EXPECT_EQ(control->accessibleName(), f.accessibleName);
        EXPECT_EQ(control->toolTip(), f.toolTip);
        if (auto* box = qobject_cast<QCheckBox*>(control)) {
            EXPECT_EQ(box->text(), f.label);
        } else if (!f.label.isEmpty()) {
            auto* label = window.findChild<QLabel*>(name + QStringLiteral("Label"));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->text(), f.label);
            EXPECT_EQ(label->buddy(), control);
        }
        if (auto* combo = qobject_cast<QComboBox*>(control)) {
            QStringList items;
            for (int i = 0; i < combo->count(); ++i) items << combo->itemText(i);
            EXPECT_EQ(items, f.choices);
            EXPECT_TRUE(combo->isEditable());
        }
    }
}

}  // namespace tv::test
