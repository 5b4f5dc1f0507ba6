// Contract rules on a small module, for what the shipped content does not show.
#include <gtest/gtest.h>

#include "runtime/content/module_reader.h"
#include "tools/check_content/contract.h"

namespace {

std::vector<std::string> errorsOf(const check::Rule& rule) {
    content::ModuleReader reader{content::ContentRoot(RULES_DIR)};
    auto def = reader.readModuleFile(std::string(RULES_DIR) + "/pieces.json", "pieces");
    const check::ModuleView view{"pieces.json", "pieces", def.get(), def->library.get(),
                                 def->library->symbol(def->root)->timeline.get()};
    check::Report report;
    rule(view, report);
    return report.errors();
}

TEST(ContractRules, AnInstanceInsideAnother) {
    using check::Kind;
    EXPECT_TRUE(errorsOf(check::instanceIn("a1", "txt", Kind::Text)).empty());
    // a2 is made from another symbol on frame 2, which lacks its key text.
    const auto a2 = errorsOf(check::instanceIn("a2", "txt", Kind::Text, check::kAllFrames));
    ASSERT_EQ(a2.size(), 1u);
    EXPECT_EQ(
        a2[0],
        "pieces.json: a2/txt: missing: expected a text field named \"txt\" inside \"a2\" (symbol Bare) on its frame 1");
    EXPECT_EQ(errorsOf(check::instanceIn("a3", "txt", Kind::Text)),
              std::vector<std::string>{"pieces.json: a3/txt: expected a text field, found a clip"});
    EXPECT_EQ(errorsOf(check::instanceIn("flat", "txt", Kind::Text)),
              std::vector<std::string>{"pieces.json: flat/txt: \"flat\" must be a clip to hold \"txt\""});
}

}  // namespace
