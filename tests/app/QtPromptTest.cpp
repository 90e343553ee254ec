// The message boxes and the status bar of the window.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "app/QtPrompt.h"
#include "app/QtStatusReporter.h"
#include "app/SimulationHost.h"

namespace tv::test {
namespace {

// With unattended set, ask() answers by itself: Cancel wherever there is one, No for a plain yes
// or no question, and Ok where it is the only button. Such questions still count as asked, hence 4
// at the end.
TEST(QtPromptTest, UnattendedAnswersAreTheOnesThatChangeNothing) {
    QtPrompt prompt(true);
    EXPECT_EQ(prompt.ask("t", "", PromptButtons::Ok), PromptAnswer::Ok);
    EXPECT_EQ(prompt.ask("t", "", PromptButtons::YesNo), PromptAnswer::No);
    EXPECT_EQ(prompt.ask("t", "", PromptButtons::OkCancel), PromptAnswer::Cancel);
    EXPECT_EQ(prompt.ask("t", "", PromptButtons::YesNoCancel), PromptAnswer::Cancel);
    EXPECT_EQ(prompt.askedCount(), 4);
}

// A real box: its caption (the program's title when none is given), icon,
// buttons and default button.
TEST(QtPromptTest, TheBoxShowsTitleIconButtonsAndDefault) {
    struct Case {
        // Left empty in the first row, where the caption must fall back to the program's title.
        QString title;
        PromptButtons buttons;
        PromptIcon icon;
        QString caption;
        QMessageBox::Icon boxIcon;
        QMessageBox::StandardButtons boxButtons;
        QMessageBox::StandardButton defaultButton;
        // In the second and third rows this is not the default button, so the answer shows that
        // the pressed button is reported and not the default.
        QMessageBox::StandardButton press;
        PromptAnswer answer;
    };
    const Case cases[] = {
        {"", PromptButtons::Ok, PromptIcon::Warning, "TessaVane", QMessageBox::Warning, QMessageBox::Ok,
         QMessageBox::Ok, QMessageBox::Ok, PromptAnswer::Ok},
        {"TessaVane Question", PromptButtons::YesNo, PromptIcon::None, "TessaVane Question", QMessageBox::NoIcon,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes, QMessageBox::No, PromptAnswer::No},
        {"T", PromptButtons::YesNoCancel, PromptIcon::Information, "T", QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::Cancel,
         PromptAnswer::Cancel},
        {"E", PromptButtons::OkCancel, PromptIcon::Error, "E", QMessageBox::Critical,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Ok, PromptAnswer::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        QtPrompt prompt;
        bool seen = false;
        // ask() does not return until the box is closed, so the checks are queued beforehand and
        // run from the box's own event loop. The click at their end closes the box and lets ask()
        // return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            seen = true;
            EXPECT_EQ(box->windowTitle(), c.caption);
            EXPECT_EQ(box->text(), "question text");
            EXPECT_EQ(box->icon(), c.boxIcon);
            EXPECT_EQ(box->standardButtons(), c.boxButtons);
            // button() returns a QAbstractButton pointer and defaultButton() a QPushButton
            // pointer; the cast compares them as the same type.
            EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(c.defaultButton));
            box->button(c.press)->click();
        });
        EXPECT_EQ(prompt.ask("question text", c.title, c.buttons, c.icon), c.answer);
        // Without this, a row whose box did not open could pass with its checks skipped.
        EXPECT_TRUE(seen);
    }
}

TEST(QtStatusReporterTest, ShowsTextPercentageVisibilityAndBusyPointer) {
    QLabel text;
    QProgressBar bar;
    QtStatusReporter status;
    // Set before any label is attached: the reporter keeps the text and hands it over in attach().
    status.setStatusText("early");
    status.attach(&text, &bar);
    EXPECT_EQ(text.text(), "early");
    EXPECT_EQ(bar.text(), "0%");
    status.setProgressValue(42);
    EXPECT_EQ(bar.text(), "42%");
    status.setProgressVisible(false);
    EXPECT_TRUE(bar.isHidden());
    status.setBusy(true);
    // Qt stacks override cursors. If the second call pushed another one, the single setBusy(false)
    // below would leave a wait pointer standing.
    status.setBusy(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    status.setBusy(false);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);   // one pointer, taken down once
}

TEST(SimulationHostTest, ForwardsOnlyOnceSet) {
    SimulationHost host;
    host.openSimulation(SimulationKind::Copy);   // nothing set: nothing happens
    host.closeSimulation();
    // Starts as Rename, so Copy at the end can only have come through the handler.
    SimulationKind opened = SimulationKind::Rename;
    int closes = 0;
    host.setOpen([&](SimulationKind k) { opened = k; });
    host.setClose([&] { ++closes; });
    host.openSimulation(SimulationKind::Copy);
    host.closeSimulation();
    EXPECT_EQ(opened, SimulationKind::Copy);
    // Just one close is counted: the call made before setClose() was dropped, not kept for later.
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace tv::test
