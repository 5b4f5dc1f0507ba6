/*
 * Checks that the content folder is derived from the running binary's path: up two levels, then
 * down into share.
 */
#include <gtest/gtest.h>

#include "runtime/platform/install_paths.h"

TEST(InstallPaths, ContentLiesBesideTheBinary) {
    const auto exe = platform::executablePath();
    ASSERT_FALSE(exe.empty());
    EXPECT_EQ(exe.filename(), "platform_tests");
    EXPECT_EQ(platform::installedContentDir(),
              (exe.parent_path().parent_path() / "share" / "pinyin-course" / "content").lexically_normal());
}
