/*
 * Walks the .json files of a content folder and gathers every finding in one Result. A library
 * file is only read. A module file becomes a Page, which goes through the contracts of its family,
 * the checks of its texts and, if the contracts held, the checks that play it. Meanwhile the
 * pictures and sounds that pages use are collected, and files that no page uses are reported last.
 * checkContent() loads the fonts before any of this.
 */
#include "tools/check_content/checker.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "runtime/content/module_reader.h"
#include "runtime/render/fonts.h"
#include "tools/check_content/contents.h"
#include "tools/check_content/page_rules.h"

namespace check {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> filesIn(const fs::path& folder, const Strings& extensions) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && std::ranges::count(extensions, entry.path().extension().string()))
            files.push_back(entry.path());
    // The order in which a directory is listed is unspecified. Sorting gives the same report on
    // every machine.
    std::ranges::sort(files);
    return files;
}

// What a file says it is; empty where that cannot be told, and the reader will say why.
struct Heading {
    std::string format, family;
};

// Reads just enough to choose how to treat the file. Anything nested below the top level is
// dropped while parsing. Broken JSON throws nothing: it yields a value in which no field is found,
// so both strings come back empty.
Heading headingOf(const fs::path& file) {
    std::ifstream in(file);
    const auto outermost = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= 1; };
    const auto document = nlohmann::json::parse(in, outermost, /*allow_exceptions=*/false);
    const auto field = [&document](const char* name) {
        const auto found = document.find(name);
        return found != document.end() && found->is_string() ? found->get<std::string>() : "";
    };
    return {field("format"), field("family")};
}

// A filter must equal the whole family name but may be any part of the path. With no filters every
// file is wanted.
bool wanted(const std::string& file, const Heading& heading, const Strings& filters) {
    return filters.empty() || std::ranges::any_of(filters, [&](const std::string& filter) {
               return filter == heading.family || file.find(filter) != std::string::npos;
           });
}

// Each set of rules finds the page newly opened.
void apply(const std::function<void(Page&)>& rules, Page& page) {
    // A set of rules ends at its first exception, which becomes one error, and the sets after it
    // still run. Only a Violation knows its place on the page.
    try {
        rules(page);
    } catch (const Violation& violation) {
        page.error(violation.where, violation.what());
    } catch (const std::exception& error) {
        page.error("", error.what());
    }
    page.reopen();
}

// Good for one run, since run() moves the result out. The contracts are held by reference and must
// outlive the checker.
class Checker {
public:
    Checker(const fs::path& contentDir, const Contracts& contracts)
        : reader_(content::ContentRoot(contentDir)), contracts_(contracts) {}

    Result run(const Strings& filters) {
        for (const fs::path& file : filesIn(root().dir(), {".json"})) {
            const Heading heading = headingOf(file);
            if (wanted(root().relative(file), heading, filters)) checkFile(file, heading);
        }
        // What a page that was left out or could not be read uses is unknown.
        if (filters.empty() && allRead_) checkUse();
        return std::move(result_);
    }

private:
    const content::ContentRoot& root() const { return reader_.root(); }

    void checkFile(const fs::path& file, const Heading& heading) {
        ++result_.files;
        try {
            if (heading.format == "pinyin-library/1") {
                reader_.readLibraryFile(file);
            } else {
                // The module path is the file's path in the content folder without its extension,
                // as in "Menu/lession18/jy1".
                const std::string path = fs::path(root().relative(file)).replace_extension();
                Page page(root().dir(), reader_.readModuleFile(file, path), result_.report);
                checkPage(page);
            }
        } catch (const content::ContentError& error) {
            // A file that cannot be read costs one error and the others are still checked, but the
            // search for unused files is then given up.
            result_.report.error(error.file, error.where, error.reason);
            allRead_ = false;
        }
    }

    void checkPage(Page& page) {
        // The report is shared by all pages, so only a growth of the count shows that this page
        // broke a contract.
        const std::size_t errorsBefore = result_.report.errors().size();
        for (const Contract& contract : contracts_)
            if (contract.family == page.family() || contract.family == kEveryFamily) apply(contract.check, page);
        // Code that misses its instances wires only part of the page, which would lead to errors of no use.
        const bool playable = result_.report.errors().size() == errorsBefore && page.family() != "start";

        render::TextOutliner outliner;
        apply([&outliner](Page& same) { checkTexts(same, outliner); }, page);
        if (playable) {
            apply(checkTask, page);
            apply([&outliner](Page& same) { checkFrames(same, outliner); }, page);
        }

        // Used files come from two sources: what can be reached from the root symbol, and what the
        // page lists in soundsOfCode(). They are gathered even for a page with errors, or its
        // files would be reported as unused.
        const Contents contents(page.library(), page.rootSymbol().name);
        used_.insert(contents.pictureFiles().begin(), contents.pictureFiles().end());
        used_.insert(contents.soundFiles().begin(), contents.soundFiles().end());
        used_.merge(page.soundsOfCode());
    }

    void checkUse() {
        // Paths are compared as strings, so the collected ones must be spelled as filesIn() gives
        // them.
        for (const fs::path& file : filesIn(root().dir(), {".svg", ".ogg"}))
            if (!used_.contains(file)) result_.report.error(root().relative(file), "", "no page uses it");
    }

    content::ModuleReader reader_;
    const Contracts& contracts_;
    Result result_;
    std::set<std::string> used_;
    bool allRead_ = true;
};

}  // namespace

Result checkContent(const fs::path& contentDir, const Contracts& contracts, const Strings& filters) {
    render::loadFonts(contentDir / "fonts");
    return Checker(contentDir, contracts).run(filters);
}

}  // namespace check
