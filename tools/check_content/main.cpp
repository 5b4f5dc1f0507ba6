// pinyin-check-content CONTENT [FILTER...]: checks the pages of a content folder (docs/checker.md).
#include <iostream>

#include "tools/check_content/checker.h"

int main(int argc, char** argv) {
    // The count is tested first, since argv[1] is a path only when an argument was given.
    if (argc < 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: pinyin-check-content CONTENT [FAMILY or part of a path]...\n"
                     "CONTENT is an assembled content folder, such as build/content.\n";
        return 2;
    }
    const auto [files, report] = check::checkContent(argv[1], check::courseContracts(), {argv + 2, argv + argc});
    for (const auto& error : report.errors()) std::cerr << error << "\n";
    std::cout << files << " files checked, " << report.errors().size() << " errors\n";
    // A run that matched no file fails as well, so a mistyped filter cannot pass as success. Wrong
    // usage returns 2, to tell it from errors in the content.
    return files > 0 && report.errors().empty() ? 0 : 1;
}
