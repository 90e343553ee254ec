// The choice made before the application object exists: whether the window
// can open, must run offscreen, or cannot start at all.
#include <gtest/gtest.h>

#include "app/Headless.h"

namespace tv::test {
namespace {

TEST(HeadlessTest, OnlyAMissingDisplayAndPlatformChangeTheStart) {
    struct Case {
        DisplayEnvironment env;
        bool arguments;
        StartChoice choice;
    };
    const Case cases[] = {
        {{":0", "", ""}, false, StartChoice::AsConfigured},
        {{"", "wayland-0", ""}, true, StartChoice::AsConfigured},
        // The user's own platform is his choice, with or without a display.
        {{"", "", "offscreen"}, false, StartChoice::AsConfigured},
        {{"", "", "xcb"}, true, StartChoice::AsConfigured},
        {{"", "", ""}, true, StartChoice::Offscreen},
        {{"", "", ""}, false, StartChoice::Refuse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.env.display.toStdString() << '|' << c.env.waylandDisplay.toStdString()
                                          << '|' << c.env.platform.toStdString() << '|' << c.arguments);
        EXPECT_EQ(chooseStart(c.env, c.arguments), c.choice);
    }
}

}  // namespace
}  // namespace tv::test
