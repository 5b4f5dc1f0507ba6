// Module files: bad files are load errors that name the file, the place and
// the reason; references cannot leave the content folder.
#include <gtest/gtest.h>

#include "runtime/content/module_reader.h"
#include "tests/runtime/probe.h"

namespace {

// The reader answers with either a module or an error text. A file that reads well gives "" here,
// in which no expected message is found, so such a case fails too.
std::string errorOf(content::ModuleReader& reader, const std::string& path) {
    auto outcome = reader.read(path);
    auto* err = std::get_if<std::string>(&outcome);
    return err ? *err : "";
}

TEST(ModuleReaderTest, BadFilesGiveErrorsThatSayWhereAndWhat) {
    content::ModuleReader reader{content::ContentRoot(probe::fixtures())};
    struct Case {
        const char* path;
        // File, then the place as a path of keys and indexes counted from 0, then the reason:
        // "/root/layers/0/place/0/symbol" is the symbol of the first placement in the first layer.
        // For an import loop the file named is the one that closes it, loop_b, not the one asked
        // for.
        const char* message;
    } cases[] = {
        {"bad/malformed", "bad/malformed.json: malformed JSON"},
        {"bad/missing_asset", "bad/missing_asset.json: /symbols/Pic/picture: missing file \"nowhere.svg\""},
        {"bad/unknown_symbol", "bad/unknown_symbol.json: /root/layers/0/place/0/symbol: unknown symbol \"Nobody\""},
        {"bad/wrong_type", "bad/wrong_type.json: /root/frames: expected a whole number"},
        {"bad/out_of_range", "bad/out_of_range.json: /root/labels/go: out of range 1..4"},
        {"bad/escape", "bad/escape.json: /sounds/s: \"../../../../../etc/passwd\" lies outside the content folder"},
        {"bad/bad_colour", "bad/bad_colour.json: /symbols/Star/shape/0/fill: expected a colour"},
        {"bad/broken_picture", "bad/broken_picture.json: /symbols/Pic/picture: bad picture"},
        {"bad/self_holding", "contains itself"},
        {"bad/import_loop", "bad/loop_b.json: /imports/0: the library imports itself"},
        {"no-such-module", "no module at \"no-such-module\""},
        {"../etc/passwd", "not a module path"},
        {"/etc/passwd", "not a module path"},
    };
    for (const auto& c : cases) {
        const std::string err = errorOf(reader, c.path);
        // A part of the text is enough, so an error may say more than the table does.
        EXPECT_NE(err.find(c.message), std::string::npos) << c.path << " gave: " << err;
    }
}

TEST(ModuleReaderTest, ReadsImportsSoundsScenesAndInlineSymbols) {
    content::ModuleReader reader{content::ContentRoot(probe::fixtures())};
    auto def = reader.readModuleFile(std::string(probe::fixtures()) + "/timeline.json", "timeline");
    ASSERT_TRUE(def->library->symbol("Box"));  // from the import
    auto beep = def->library->sound("beep");
    ASSERT_TRUE(beep);
    EXPECT_GT(beep->seconds, 0.0);
    // The root is itself a symbol of the library, found by the name in `def->root`. `t` refers
    // into the definition, so `def` has to stay alive.
    const rt::TimelineDef& t = *def->library->symbol(def->root)->timeline;
    EXPECT_EQ(t.totalFrames, 10);
    ASSERT_EQ(t.scenes.size(), 2u);
    // Frames count from 1 over the whole timeline: of the 10 frames, the second scene takes 6 to
    // 10.
    EXPECT_EQ(t.scenes[1].first, 6);
    EXPECT_EQ(t.labelFrame("mid"), 6);
    // The shared library is read once for all modules that import it.
    auto other = reader.readModuleFile(std::string(probe::fixtures()) + "/pointer.json", "pointer");
    // Compares pointers, not contents: both modules must hold the very same symbol object, which
    // needs both to be read by one reader.
    EXPECT_EQ(def->library->symbol("Box"), other->library->symbol("Box"));
}

}  // namespace
