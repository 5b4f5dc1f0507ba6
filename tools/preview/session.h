#pragma once
// The preview's protocol: one command in, one line of JSON out (docs/preview.md).
#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/testing/course_player.h"
#include "runtime/render/renderer.h"

namespace preview {

class Session {
public:
    explicit Session(std::filesystem::path contentDir);

    // Never throws: a command that cannot be done is answered with an error.
    std::string answer(const std::string& line);

private:
    class Arguments;
    nlohmann::json run(const std::string& command, Arguments& arguments);
    void open(const std::string& modulePath);
    nlohmann::json newSounds();
    void shoot(const std::string& file);
    course::CoursePlayer& page();

    std::filesystem::path contentDir_;
    std::unique_ptr<course::CoursePlayer> page_;
    std::unique_ptr<render::Renderer> renderer_;
    std::size_t soundsTold_ = 0;
};

}  // namespace preview
