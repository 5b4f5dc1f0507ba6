/*
 * Builds a small page in a scratch folder and returns what the checker says of it, so that a test
 * has to state only its fault. writePage puts the test's layers on top of the sample's own, merges
 * the changes and saves the result as page.json. errors then checks the whole folder, while
 * errorsOf reads that one page and runs only the rules it is given. Both read the file from disk,
 * so writePage has to come first.
 */
#pragma once
// A page that meets every rule, for tests to add their faults to.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "runtime/content/module_reader.h"
#include "tests/support/scratch_content.h"
#include "tools/check_content/checker.h"

namespace check {

class SamplePage : public ::testing::Test {
protected:
    // Writes the page with these further layers, and with `changes` merged into the whole file.
    void writePage(const std::string& layers, const std::string& changes = "{}") {
        auto page = nlohmann::json::parse(R"({"format": "pinyin-module/1",
            "sounds": {"task": {"file": "/sound.ogg", "speech": true}, "word": {"file": "/sound.ogg", "speech": true},
                       "chime": "/sound.ogg"},
            "symbols": {
                "Square": {"shape": [{"rect": [0, 0, 64, 64]}]},
                "Button": {"button": {"up": [{"symbol": "Square"}], "over": [{"symbol": "Square", "scale": 1.1}],
                                      "down": [{"symbol": "Square", "scale": 0.9}]}},
                "Title": {"button": {"up": [{"symbol": "Square"}], "over": [{"symbol": "Square", "scale": 1.1}],
                                     "down": [{"symbol": "Square", "scale": 0.9}], "sounds": {"down": "task"}}},
                "Opening": {"clip": {"layers": [], "sounds": {"1": "task"}}},
                "Key": {"text": {"text": "2", "width": 60, "height": 60}},
                "Piece": {"clip": {"layers": [{"place": [{"symbol": "Square"},
                                                         {"symbol": "Key", "name": "txt", "visible": false}]}]}},
                "Bare": {"clip": {"layers": [{"place": [{"symbol": "Square"}]}]}}},
            "root": {"layers": [{"place": [{"symbol": "Title", "name": "title", "x": 600}, {"symbol": "Opening"}]}]}})");
        // The brackets let `layers` hold several objects split by commas, or none when it is
        // empty.
        for (const auto& layer : nlohmann::json::parse("[" + layers + "]")) page["root"]["layers"].push_back(layer);
        // Merging comes last, so changes can reach the added layers too. A merge patch joins
        // objects, replaces arrays whole and removes a key whose value is null.
        page.merge_patch(nlohmann::json::parse(changes));
        content.write("page.json", page.dump());
    }

    static std::string place(const std::string& items) { return R"({"place": [)" + items + "]}"; }

    // What the whole checker says of the folder.
    Strings errors(const Contracts& contracts = {}, const Strings& filters = {}) {
        return withoutFileName(checkContent(content.dir(), contracts, filters).report.errors());
    }

    // What these rules alone say of the page.
    Strings errorsOf(const std::function<void(Page&)>& rules) {
        ::content::ModuleReader reader{::content::ContentRoot(content.dir())};
        Report report;
        Page page(content.dir(), reader.readModuleFile(content.dir() / "page.json", "page"), report);
        rules(page);
        return withoutFileName(report.errors());
    }

    test_support::ScratchContent content;

private:
    static Strings withoutFileName(Strings lines) {
        const std::string prefix = "page.json: ";
        // Only the page's own prefix goes; a line about another file, such as "tune.ogg: no page
        // uses it", keeps its name.
        for (auto& line : lines)
            if (line.starts_with(prefix)) line.erase(0, prefix.size());
        return lines;
    }
};

}  // namespace check
