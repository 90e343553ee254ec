/*
 * Checks how the preferences window carries the message switch and the policy for attributed files
 * between its check boxes, the settings store and state.prefs. Opening takes the switch from
 * memory but reads the policy from the store again, so both have to be set before the window is
 * built. Done writes the ticked choices to the store and to memory, while closing through the
 * frame drops them. The startup folder has its own button and question and goes to the store only.
 */
#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include "ShellTestSupport.h"
#include "app/PreferencesWindow.h"
#include "platform/PreferencesStore.h"

namespace tv {
namespace {

using test::ShellFixture;

// The order matters: ticks() reports in it and the expected lists are written in it. The first two
// boxes form the message frame, the last three the policy frame.
const QStringList kBoxes = {"enableAllBox", "disableAllBox", "askBeforeRenamingBox", "skipAttributedBox",
                            "renameAllAttributedBox"};

class PreferencesWindowTest : public ShellFixture {
protected:
    // Ticked state of the five boxes, in the window's order.
    static std::vector<bool> ticks(PreferencesWindow& window) {
        // For example {false, true, false, false, true} means that disableAllBox and
        // renameAllAttributedBox are ticked.
        std::vector<bool> result;
        for (const QString& name : kBoxes) result.push_back(control<QCheckBox>(window, name)->isChecked());
        return result;
    }
    // A key that was not written reads as "absent", a text that none of the settings uses, so a
    // missing key cannot be mistaken for a stored value.
    QString stored(const QString& section, const QString& key) { return store.read(section, key, "absent"); }
};

// Nothing stored: messages are on, and the window shows the switch as it is.
TEST_F(PreferencesWindowTest, FirstStartShowsEnableAllAndAskAndDoneAtOnceWritesThem) {
    // Reading the empty store gives the defaults of a first start: messages on and the policy
    // "None".
    state.prefs = readPreferences(store);
    PreferencesWindow window(state, store);
    window.show();
    EXPECT_EQ(window.windowTitle(), "TessaVane Preferences");
    EXPECT_EQ(ticks(window), (std::vector<bool>{true, false, true, false, false}));
    // "None" is shown as a ticked Ask box, but opening alone does not change the remembered value.
    // It becomes "Ask" only with Done, which writes what is ticked even if no box was touched.
    EXPECT_EQ(state.prefs.attributedFiles, "None");

    click(window, "doneButton");
    EXPECT_EQ(stored("Settings", "Msgs"), "Enable");
    EXPECT_EQ(stored("Settings", "AttributedFiles"), "Ask");
    EXPECT_TRUE(state.prefs.messagesEnabled);
    EXPECT_EQ(state.prefs.attributedFiles, "Ask");
    EXPECT_FALSE(window.isVisible());
}

TEST_F(PreferencesWindowTest, OpeningShowsTheMessageSwitchFromMemoryAndThePolicyReadAgain) {
    struct Case {
        bool messages;
        QString storedPolicy;   // empty: never written
        std::vector<bool> ticks;
    };
    // The policy texts are compared with their case: "Skip" ticks its box, "skip" ticks none of
    // the three. The message frame is filled independently, so it shows a tick in every row.
    const Case cases[] = {
        {true, "", {true, false, true, false, false}},
        {false, "Ask", {false, true, true, false, false}},
        {true, "Skip", {true, false, false, true, false}},
        {false, "RenameAll", {false, true, false, false, true}},
        {false, "skip", {false, true, false, false, false}},   // unknown: nothing ticked
        {false, "Whatever", {false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        // Each row gets its own folder and store; in a shared one, a policy written by one row
        // would still be there for the next.
        test::TempDir folder;
        SettingsStore own(folder.folder() + "store.ini");
        if (!c.storedPolicy.isEmpty()) own.write("Settings", "AttributedFiles", c.storedPolicy);
        state.prefs.messagesEnabled = c.messages;
        // A value no row expects, so finding it replaced proves that the policy came from the
        // store. The switch is the other way round: no Msgs key is stored, and memory alone
        // decides.
        state.prefs.attributedFiles = "stale";
        PreferencesWindow window(state, own);
        EXPECT_EQ(ticks(window), c.ticks) << c.storedPolicy.toStdString();
        // An unknown policy is still remembered as it was read, although no box stands for it.
        EXPECT_EQ(state.prefs.attributedFiles, c.storedPolicy.isEmpty() ? "None" : c.storedPolicy);
    }
}

TEST_F(PreferencesWindowTest, TickingClearsTheOthersOfItsFrameOnlyAndClearingLeavesNoneTicked) {
    PreferencesWindow window(state, store);
    window.show();
    // At first disableAllBox and the Ask box are ticked, as messages are off and no policy is
    // stored. This click moves the tick in the lower frame and leaves the upper one as it was.
    click(window, "renameAllAttributedBox");
    EXPECT_EQ(ticks(window), (std::vector<bool>{false, true, false, false, true}));
    click(window, "enableAllBox");
    EXPECT_EQ(ticks(window), (std::vector<bool>{true, false, false, false, true}));
    // Clicking a ticked box clears it and ticks no other, so a frame can end up with no choice at
    // all.
    click(window, "enableAllBox");
    click(window, "renameAllAttributedBox");
    EXPECT_EQ(ticks(window), (std::vector<bool>{false, false, false, false, false}));
}

TEST_F(PreferencesWindowTest, LabelsTakeNoClicks) {
    PreferencesWindow window(state, store);
    window.show();
    // The caption is a separate label beside a box without text, so a click on it does not reach
    // the box. The accessible name gives the box the same wording for screen readers.
    QTest::mouseClick(control<QLabel>(window, "skipAttributedLabel"), Qt::LeftButton);
    EXPECT_FALSE(control<QCheckBox>(window, "skipAttributedBox")->isChecked());
    EXPECT_EQ(control<QLabel>(window, "skipAttributedLabel")->text(),
              "Skip all \"System,Hidden, and Read Only\" Files.");
    EXPECT_EQ(control<QCheckBox>(window, "skipAttributedBox")->accessibleName(),
              "Skip all \"System,Hidden, and Read Only\" Files.");
    EXPECT_TRUE(control<QCheckBox>(window, "skipAttributedBox")->text().isEmpty());
}

TEST_F(PreferencesWindowTest, AFrameWithNothingTickedKeepsItsStoredAndRememberedValue) {
    store.write("Settings", "Msgs", "Enable");
    store.write("Settings", "AttributedFiles", "Skip");
    state.prefs.messagesEnabled = true;
    PreferencesWindow window(state, store);
    window.show();
    // Both boxes were ticked on opening, from memory and from the store, so these clicks clear
    // them. Done then meets two frames without a choice and must leave their values alone.
    click(window, "enableAllBox");
    click(window, "skipAttributedBox");
    click(window, "doneButton");
    EXPECT_EQ(stored("Settings", "Msgs"), "Enable");
    EXPECT_EQ(stored("Settings", "AttributedFiles"), "Skip");
    EXPECT_TRUE(state.prefs.messagesEnabled);
    EXPECT_EQ(state.prefs.attributedFiles, "Skip");
}

TEST_F(PreferencesWindowTest, DoneWritesTheTickedChoicesAndTheyTakeEffectAtOnce) {
    PreferencesWindow window(state, store);
    window.show();
    // Messages are off here at the start, so unlike in the test before, this click sets the tick.
    click(window, "enableAllBox");
    click(window, "skipAttributedBox");
    click(window, "doneButton");
    EXPECT_EQ(stored("Settings", "Msgs"), "Enable");
    EXPECT_EQ(stored("Settings", "AttributedFiles"), "Skip");
    EXPECT_TRUE(state.prefs.messagesEnabled);
    EXPECT_EQ(state.prefs.attributedFiles, "Skip");
}

TEST_F(PreferencesWindowTest, ClosingThroughTheFrameWritesNothing) {
    PreferencesWindow window(state, store);
    window.show();
    click(window, "enableAllBox");
    window.close();
    EXPECT_EQ(stored("Settings", "Msgs"), "absent");
    EXPECT_EQ(stored("Settings", "AttributedFiles"), "absent");
    // The tick was visible in the window but memory still has the old value: only Done carries it
    // over.
    EXPECT_FALSE(state.prefs.messagesEnabled);
}

TEST_F(PreferencesWindowTest, StartupFolderQuestionWritesDriveAndFolderOnlyOnYes) {
    state.selection.driveText = "/";
    state.selection.selectedFolder = "/home/me/Photos";
    PreferencesWindow window(state, store);
    window.show();

    // Answering No comes first, while the store is still empty, so the two "absent" checks prove
    // that nothing was written.
    prompt.then(PromptAnswer::No);
    click(window, "setStartupButton");
    ASSERT_EQ(prompt.asked().size(), 1u);
    EXPECT_EQ(prompt.asked()[0].text, "Click Yes To Have TessaVane StartUp in Folder  /home/me/Photos");
    EXPECT_EQ(prompt.asked()[0].title, "TessaVane");
    EXPECT_EQ(prompt.asked()[0].buttons, PromptButtons::YesNo);
    EXPECT_EQ(stored("StartUp", "Drive"), "absent");
    EXPECT_EQ(stored("StartUp", "Folder"), "absent");

    // The same button asks again after a No; this time the drive and the folder are stored under
    // separate keys.
    prompt.then(PromptAnswer::Yes);
    click(window, "setStartupButton");
    EXPECT_EQ(stored("StartUp", "Drive"), "/");
    EXPECT_EQ(stored("StartUp", "Folder"), "/home/me/Photos");
    // Counts from the next start; the window stays open.
    EXPECT_EQ(state.prefs.startupFolder, "None");
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PreferencesWindowTest, EveryControlIsNamedAndItsCaptionFits) {
    PreferencesWindow window(state, store);
    window.show();
    test::expectEveryControlNamed(window);
    // A widget's geometry is relative to its parent, so each label is measured against its frame,
    // and the frame against the window.
    for (QLabel* label : window.findChildren<QLabel*>()) {
        QWidget* frame = label->parentWidget();
        EXPECT_LE(label->geometry().right(), frame->width()) << label->objectName().toStdString();
        EXPECT_LE(frame->geometry().right(), window.width());
    }
}

}  // namespace
}  // namespace tv
