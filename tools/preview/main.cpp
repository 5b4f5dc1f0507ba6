// pinyin-preview CONTENT: plays pages without a window, by commands on standard input.
#include <iostream>
#include <string>

#include "tools/preview/session.h"

int main(int argc, char** argv) {
    if (argc != 2 || !std::filesystem::is_directory(argv[1])) {
        std::cerr << "usage: pinyin-preview CONTENT\nCONTENT is an assembled content folder, such as build/content.\n";
        return 2;
    }
    preview::Session session(argv[1]);
    for (std::string line; std::getline(std::cin, line);) std::cout << session.answer(line) << std::endl;
    return 0;
}
