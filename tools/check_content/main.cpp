// pinyin-check-content CONTENT_DIR: every module file reads as the player
// reads it and meets its family's layout contract. Exit 1 on any error.
#include <iostream>

#include "tools/check_content/checker.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: pinyin-check-content CONTENT_DIR\n";
        return 2;
    }
    if (!std::filesystem::is_directory(argv[1])) {
        std::cerr << "pinyin-check-content: no folder " << argv[1] << "\n";
        return 2;
    }
    check::Report report;
    const int files = check::checkContent(argv[1], report);
    for (const auto& e : report.errors()) std::cerr << e << "\n";
    std::cout << files << " files checked, " << report.errors().size() << " errors\n";
    return report.errors().empty() ? 0 : 1;
}
