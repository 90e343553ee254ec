#include <gtest/gtest.h>

#include "app/CommandLineInfo.h"

namespace tv {
namespace {

TEST(CommandLineInfoTest, HelpAndVersionAnswerAndSettingNumbersDoNot) {
    EXPECT_EQ(infoOptionText({"--version"}, "tessavane"), QString("TessaVane Version 3.4.2\n"));
    EXPECT_EQ(infoOptionText({"3", "--help"}, "tessavane"), usageText("tessavane"));
    EXPECT_FALSE(infoOptionText({"-h"}, "tessavane"));
    EXPECT_TRUE(usageText("tessavane").startsWith("Usage: tessavane [NUMBER...]\n"));
    EXPECT_FALSE(infoOptionText({}, "tessavane"));
    EXPECT_FALSE(infoOptionText({"3", "5"}, "tessavane"));
    // Anything else is left to the batch run, which reports it.
    EXPECT_FALSE(infoOptionText({"--helpme", "Setting"}, "tessavane"));
}

}  // namespace
}  // namespace tv
