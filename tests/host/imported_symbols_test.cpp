// A symbol from the shared library is built from that library's own names,
// whatever the module that places it calls its own symbols (the window and
// back buttons of every screen come from there).
#include <gtest/gtest.h>

#include "runtime/testing/player.h"
#include "tests/host/host_player.h"

namespace host_test {
namespace {

TEST(ImportedSymbols, KeepTheNamesOfTheLibraryThatDefinesThem) {
    testing_player::Player player{fixtures() + "/scoping"};
    rt::Clip& root = player.startRoot("module");
    const rt::Rect box = root.child("button").boundsIn(nullptr);
    EXPECT_DOUBLE_EQ(box.left, 70);
    EXPECT_DOUBLE_EQ(box.top, 70);
    EXPECT_DOUBLE_EQ(box.width(), 60);
    EXPECT_DOUBLE_EQ(box.height(), 60);
}

}  // namespace
}  // namespace host_test
