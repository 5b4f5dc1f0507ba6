/*
 * Turns each command line into one JSON reply. answer() wraps the line in Arguments and passes it
 * to run(), which parses the words, acts on the open page and settles it; exceptions from there
 * become error replies. Page, renderer and sound count belong together and are replaced by open().
 * Until a page is open, page() throws, so the other commands are answered with an error.
 */
#include "tools/preview/session.h"

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "runtime/core/text_field.h"
#include "runtime/core/vector_layer.h"
#include "runtime/render/fonts.h"
#include "runtime/render/png_output.h"

namespace preview {
namespace {

using nlohmann::json;

// Sums the segments of the whole subtree, hidden children included.
std::size_t linesIn(const rt::DisplayObject& object) {
    const auto* layer = dynamic_cast<const rt::VectorLayer*>(&object);
    std::size_t lines = layer ? layer->segments().size() : 0;
    if (const auto* container = dynamic_cast<const rt::Container*>(&object))
        for (const auto& child : container->children()) lines += linesIn(*child);
    return lines;
}

json childNames(const rt::DisplayObject& object) {
    json names = json::array();
    if (const auto* container = dynamic_cast<const rt::Container*>(&object))
        for (const auto& child : container->children()) names.push_back(child->name());
    return names;
}

json boxOnStage(const rt::DisplayObject& object) {
    rt::Rect box = object.boundsIn(nullptr);
    // An object with nothing drawn still gets a position: its origin on the stage, as a box
    // without width or height.
    if (box.empty()) box.include(object.localToGlobal({}));
    return {box.left, box.top, box.right, box.bottom};
}

json describe(const rt::DisplayObject& object, const rt::Clip& module) {
    const auto* clip = dynamic_cast<const rt::Clip*>(&object);
    const auto* field = dynamic_cast<const rt::TextField*>(&object);
    // Keys are the same for every object; frame, scene and text are null where they do not apply.
    // x and y are the object's own coordinates, while box is on the stage.
    return {{"module", module.script()->info().path},
            {"frame", clip ? json(clip->currentFrame()) : json()},
            {"playing", clip && clip->isPlaying()},
            {"scene", clip ? json(clip->currentScene()) : json()},
            {"x", object.x()},
            {"y", object.y()},
            {"box", boxOnStage(object)},
            {"visible", object.visible()},
            {"alpha", object.alpha()},
            {"glow", object.glow().has_value()},
            {"text", field ? json(field->text()) : json()},
            {"lines", linesIn(object)},
            {"children", childNames(object)}};
}

}  // namespace

// The words of a command line, taken from left to right.
class Session::Arguments {
public:
    explicit Arguments(const std::string& line) : words_(line) {}

    // Skipping blanks first keeps trailing spaces from counting as another word.
    bool more() { return !(words_ >> std::ws).eof(); }

    std::string word(const std::string& what) {
        std::string text;
        if (!(words_ >> text)) throw std::runtime_error("expected " + what);
        return text;
    }

    template <class Number>
    Number number(const std::string& what) {
        const std::string text = word(what);
        Number value{};
        const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The whole word must be the number: "12px" stops at the p and is refused. Overflow shows
        // in error, and isfinite refuses "inf" and "nan", which from_chars accepts for doubles.
        if (error != std::errc{} || stop != text.data() + text.size() || !std::isfinite(value))
            throw std::runtime_error("expected " + what + ", found '" + text + "'");
        return value;
    }

    // Braces fix the order of evaluation from left to right, so X is read before Y.
    rt::Point point() { return {number<double>("X"), number<double>("Y")}; }

    // The remainder of the line, which may hold spaces.
    std::string rest(const std::string& what) {
        std::string text;
        if (!std::getline(words_ >> std::ws, text)) throw std::runtime_error("expected " + what);
        // The trim also drops the carriage return of a line that ended in CR LF.
        return text.substr(0, text.find_last_not_of(" \t\r") + 1);
    }

    void end() {
        if (more()) throw std::runtime_error("unexpected '" + rest("") + "'");
    }

private:
    std::istringstream words_;
};

Session::Session(std::filesystem::path contentDir) : contentDir_(std::move(contentDir)) {
    // Reads the member, since the parameter has been moved from.
    render::loadFonts(contentDir_ / "fonts");
}

std::string Session::answer(const std::string& line) {
    json reply;
    try {
        Arguments arguments(line);
        reply = run(arguments.word("a command"), arguments);
    } catch (const std::exception& error) {
        reply = {{"error", error.what()}};
    }
    // This stands outside the try block, so it must not throw on text that is not valid UTF-8:
    // such bytes are replaced. Line breaks inside strings are escaped, which keeps the reply on
    // one line.
    return reply.dump(-1, ' ', false, json::error_handler_t::replace);
}

json Session::run(const std::string& command, Arguments& arguments) {
    // A command acts only once its whole line has been understood.
    const auto last = [&arguments](auto value) {
        // The value is parsed before this call, so end() sees what follows it: "step 5 x" fails
        // here, before any frame has run.
        arguments.end();
        return value;
    };
    if (command == "open") {
        open(arguments.rest("a module path"));
    } else if (command == "step") {
        const int frames = last(arguments.number<int>("a number of frames"));
        if (frames < 0) throw std::runtime_error("cannot step backwards");
        page().step(frames);
    } else if (command == "move") {
        page().moveTo(last(arguments.point()));
    } else if (command == "press") {
        arguments.end();
        page().press();
    } else if (command == "release") {
        arguments.end();
        page().release();
    } else if (command == "click") {
        page().click(page().get(arguments.rest("an instance name")));
    } else if (command == "drag") {
        rt::DisplayObject& piece = page().get(arguments.word("an instance name"));
        page().drag(piece, last(arguments.point()));
    } else if (command == "get") {
        rt::Clip& module = page().root();
        // get and sounds return at once, without the settling and the plain "ok" that end the
        // other commands.
        return describe(arguments.more() ? page().get(arguments.rest("an instance name")) : module, module);
    } else if (command == "sounds") {
        arguments.end();
        return {{"sounds", newSounds()}};
    } else if (command == "shot") {
        shoot(arguments.rest("a file name"));
    } else {
        throw std::runtime_error("unknown command '" + command + "'");
    }
    // Loads started by the command finish before the reply, so the next command meets a settled
    // page.
    page().settle();
    return {{"ok", true}};
}

void Session::open(const std::string& modulePath) {
    // Built first and kept aside: if the module cannot be opened and this throws, the old page,
    // its renderer and its sound count all stay in use.
    auto opened = std::make_unique<course::CoursePlayer>(contentDir_, modulePath);
    // Files may have been edited since the last page: nothing drawn for it is kept.
    renderer_ = std::make_unique<render::Renderer>();
    page_ = std::move(opened);
    soundsTold_ = 0;
}

json Session::newSounds() {
    json names = json::array();
    // soundsTold_ is itself the loop index, so it ends at the size of the list. With 3 told and 5
    // played, this names the last 2, and a second call at once gives an empty array.
    for (const auto& plays = page().plays(); soundsTold_ < plays.size(); ++soundsTold_)
        names.push_back(plays[soundsTold_].name);
    return names;
}

void Session::shoot(const std::string& file) {
    const rt::Stage& stage = page().stage();
    // The picture has the stage's own size, one pixel to a unit, whatever the page shows.
    if (!render::writePng(*renderer_, stage, static_cast<int>(rt::Stage::kWidth), static_cast<int>(rt::Stage::kHeight),
                          file))
        throw std::runtime_error("cannot write '" + file + "'");
}

course::CoursePlayer& Session::page() {
    if (!page_) throw std::runtime_error("no module is open");
    return *page_;
}

}  // namespace preview
