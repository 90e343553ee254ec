// Proportional scaling of the main window and the load's first scaling.
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QProgressBar>
#include <QStatusBar>

#include "WindowFixture.h"
#include "app/ResizeControls.h"
#include "app/Twips.h"

namespace tv::test {
namespace {

class ScalingTest : public WindowTest {};

// Offscreen the screen is 800 x 600: the window keeps its design size.
TEST_F(ScalingTest, OnTheDesignScreenTheWindowKeepsItsDesignSize) {
    EXPECT_EQ(window->content()->size(), QSize(633, 434));
    EXPECT_EQ(find<QWidget>("folderTree")->geometry(), QRect(0, 31, 121, 356));
    EXPECT_EQ(find<QWidget>("renameButton")->geometry(), QRect(509, 410, 50, 25));
    EXPECT_EQ(window->scaling().reference, QSizeF(633, 434));
}

// The factor is the screen against the 800 x 600 design screen: 1024 / 800 and 768 / 600 both give
// 1.28. Positions and sizes are compared in twips, which keep the fraction that whole pixels lose.
TEST_F(ScalingTest, At128EveryPositionScalesAndOnlyListsFramesPicturesAndTheTreeGrowInHeight) {
    struct Control {
        const char* name;
        // False where the height stays at its design value while left, top and width still scale.
        // The kind of control does not settle it: caseCombo keeps its height, driveCombo does not.
        bool heightScales;
    };
    const Control controls[] = {
        {"renameButton", false},   {"simulationCheck", false}, {"progressBar", false}, {"statusBar", false},
        {"caseCombo", false},      {"filterEdit", false},      {"countLabel", false},  {"prefixEditLabel", false},
        {"fileSelectList", true},  {"fileRenameList", true},   {"commandPages", true}, {"programPicture", true},
        {"driveCombo", true},      {"folderTree", true},
    };
    // Measured before the load, which overwrites the geometry.
    std::vector<QRectF> before;
    for (const Control& c : controls) before.push_back(twipsOf(find<QWidget>(c.name)));

    window->scaling().load(window->content(), 1024, 768);

    // 633 x 1.28 is 810.24 and 434 x 1.28 is 555.52, so the content becomes 810 x 556 pixels.
    EXPECT_EQ(window->content()->size(), QSize(qRound(633 * 1.28), qRound(434 * 1.28)));
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        SCOPED_TRACE(controls[i].name);
        const QRectF& b = before[i];
        const QRectF after = twipsOf(find<QWidget>(controls[i].name));
        EXPECT_DOUBLE_EQ(after.left(), b.left() * 1.28);
        EXPECT_DOUBLE_EQ(after.top(), b.top() * 1.28);
        EXPECT_DOUBLE_EQ(after.width(), b.width() * 1.28);
        EXPECT_DOUBLE_EQ(after.height(), controls[i].heightScales ? b.height() * 1.28 : b.height());
        const QRect pixels = find<QWidget>(controls[i].name)->geometry();
        EXPECT_EQ(pixels.height(), qRound(after.height() / kTwipsPerPixel));
    }
}

// The load's own resize is passed over; a later one scales by the change
// against the size after the last scaling.
TEST_F(ScalingTest, ResizeNotificationSkipsTheLoadsResizeThenScalesByTheChange) {
    WindowScaling& s = window->scaling();
    QWidget* tree = find<QWidget>("folderTree");
    const QRectF design = twipsOf(tree);
    // The design screen gives a factor of 1, so the tree still has the measurements taken above.
    s.load(window->content(), 800, 600);
    EXPECT_TRUE(s.skipNextResize);
    s.resized(window->content(), QSizeF(1266, 868));
    EXPECT_FALSE(s.skipNextResize);
    EXPECT_EQ(twipsOf(tree), design);

    // The same size now doubles the tree, 1266 / 633 and 868 / 434, because the skipped call left
    // the reference at 633 x 434.
    s.resized(window->content(), QSizeF(1266, 868));
    EXPECT_FALSE(s.firstScaling);
    EXPECT_EQ(twipsOf(tree), QRectF(design.left() * 2, design.top() * 2, design.width() * 2, design.height() * 2));
    EXPECT_EQ(s.reference, QSizeF(1266, 868));
}

}  // namespace
}  // namespace tv::test
