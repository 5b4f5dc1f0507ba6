/*
 * Builds a throwaway folder that can be opened as course content and deletes it with the object.
 * The constructor fills it with what a host needs, and a test then adds its own modules through
 * write(). Each object owns its folder, which is why it cannot be copied.
 */
#pragma once
// A content folder for one test: the course's host over modules that the test writes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

namespace test_support {

class ScratchContent {
public:
    // Holds the fonts, a host with its window buttons from x = 1060 to 1272, and a short "/sound.ogg".
    ScratchContent() {
        // mkdtemp replaces the six X in place with a unique ending, so the name must be a string
        // that can be changed.
        std::string name = std::filesystem::temp_directory_path() / "pinyin-content-XXXXXX";
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        dir_ = name;
        // The fonts are only linked: removing the folder deletes the link and leaves the real
        // fonts alone.
        std::filesystem::create_directory_symlink(PINYIN_CONTENT_DIR "/fonts", dir_ / "fonts");
        std::filesystem::copy_file(PINYIN_CONTENT_DIR "/sounds/dui.ogg", dir_ / "sound.ogg");
        write("start.json", R"({"format": "pinyin-module/1", "family": "start",
            "symbols": {"Window": {"button": {"up": [{"shape": [{"rect": [0, 8, 48, 48]}]}]}}},
            "root": {"layers": [{"place": [{"clip": {"layers": []}, "name": "loaderMc"},
                                           {"symbol": "Window", "name": "_normal", "x": 1060},
                                           {"symbol": "Window", "name": "_full", "x": 1142},
                                           {"symbol": "Window", "name": "_exit", "x": 1224}]}]}})");
    }
    ~ScratchContent() {
        // With an error code remove_all reports failure without throwing a filesystem error, which
        // must not leave a destructor.
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    ScratchContent(const ScratchContent&) = delete;
    ScratchContent& operator=(const ScratchContent&) = delete;

    const std::filesystem::path& dir() const { return dir_; }

    void write(const std::string& file, const std::string& text) const {
        // Lets a test name a file in folders that do not exist yet.
        std::filesystem::create_directories((dir_ / file).parent_path());
        std::ofstream(dir_ / file) << text;
    }

private:
    std::filesystem::path dir_;
};

}  // namespace test_support
