// No file crashes, hangs or swamps the reader: it is refused, with its place named. What the reader keeps is bounded.
#include <gtest/gtest.h>

#include <functional>

#include "runtime/content/module_reader.h"
#include "tests/support/scratch_content.h"

namespace {

using std::string;
using std::to_string;

string repeated(const string& text, int times) {
    string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// The separator goes between parts and not after the last, so the result fits a JSON list; part is
// given indexes from 0, and a count of 0 yields "".
string joined(int count, const char* separator, const std::function<string(int)>& part) {
    string out;
    for (int i = 0; i < count; ++i) out += (i ? separator : "") + part(i);
    return out;
}

// The fields are pasted in unescaped, which lets a test hand over broken or oversized JSON on
// purpose.
string module(const string& fields) {
    return R"({"format": "pinyin-module/1", )" + fields + "}";
}

// One layer with a single list of items, so item n is found at /layers/0/place/n in the error
// messages.
string placing(const string& items) {
    return R"({"layers": [{"place": [)" + items + "]}]}";
}

string withRoot(const string& timeline) {
    return module(R"("root": )" + timeline);
}

string withItem(const string& item) {
    return withRoot(placing(item));
}

// The fields make up the only path of the only item, whose place is therefore
// /root/layers/0/place/0/shape/0.
string withPath(const string& fields) {
    return withItem(R"({"shape": [{)" + fields + "}]}");
}

// The root is S0; each symbol places the next `copies` times, down to a shape.
string symbolTree(int levels, int copies, const string& pathData = "M0 0H9") {
    // A short text can describe a huge drawing: symbolTree(3, 10) writes four symbols, S0 to S3,
    // but the root comes to 10 * 10 * 10 = 1000 shapes.
    const string symbols = joined(levels, ",", [&](int level) {
        const string items =
            joined(copies, ",", [&](int) { return R"({"symbol": "S)" + to_string(level + 1) + "\"}"; });
        return "\"S" + to_string(level) + R"(": {"clip": )" + placing(items) + "}";
    });
    return module(R"("root": "S0", "symbols": {)" + symbols + ", \"S" + to_string(levels) + R"(": {"shape": [{"d": ")" +
                  pathData + "\"}]}}");
}

string svg(const string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" width="9" height="9">)" + body + "</svg>";
}

// One reader serves a whole test, and each text replaces the last under the name m.json, so the
// tests depend on the reader noticing that a file has changed.
class ReaderLimits : public ::testing::Test {
protected:
    // "" when the module loads.
    string errorOf(const string& text) {
        folder.write("m.json", text);
        const auto outcome = reader.read("m");
        return std::holds_alternative<string>(outcome) ? std::get<string>(outcome) : "";
    }
    // For texts that are known to load: it goes past read to reach the library and has no branch
    // for an error.
    std::shared_ptr<const rt::Library> libraryOf(const string& text) {
        folder.write("m.json", text);
        return reader.readModuleFile(folder.dir() / "m.json", "m")->library;
    }
    void writeLibrary(const string& file, const string& fields) {
        folder.write(file, R"({"format": "pinyin-library/1", )" + fields + "}");
    }
    // Looks for a part of the message, so a case may give just its telling end; an empty part
    // matches any message. What was got is cut at 400 characters, since the inputs run to
    // megabytes.
    static void expectError(const string& error, const string& part) {
        EXPECT_NE(error.find(part), string::npos) << "wanted: " << part << "\n   got: " << error.substr(0, 400);
    }

    // Declared before reader, whose root is this folder.
    test_support::ScratchContent folder;
    content::ModuleReader reader{content::ContentRoot(folder.dir())};
};

TEST_F(ReaderLimits, BadModulesAreRefusedAtThePlaceThatIsWrong) {
    const string item = "m.json: /root/layers/0/place/0", path = item + "/shape/0";
    // 150000 segments are allowed in one path, but two such items make 300000. The error at the
    // second shows that the limit of 200000 is a running total, not one per path.
    const string manySegments = R"({"shape": [{"d": "M0 0)" + repeated("Z", 150'000) + "\"}]}";
    // Positions in path data count from 0: in "M0 0 L9 9 Z 5" the stray 5 is at 12. In "h90000
    // 90000" each number is within range, but the pen would end at 180000. The frame count
    // 18446744073709551615 is the largest 64-bit value and must not wrap round to a small or
    // negative one. Of the 30000 scenes the second, at index 1, already brings the sum to 200000
    // frames, so adding stops there. The escaped quote in "notes" must not end the string early,
    // or depth and line would be counted wrongly.
    const std::pair<string, string> cases[] = {
        {withPath(R"("d": "M0 0 L9 9 Z 5")"), path + "/d: expected a command after 'Z' at 12"},
        {withPath(R"("d": "M0 0 L9 nan")"), path + "/d: bad numbers for 'L'"},
        {withPath(R"("d": "M0 0 C1e300 0 0 0 9 9")"), path + "/d: bad numbers for 'C'"},
        {withPath(R"("d": "M0 0 h90000 90000")"), path + "/d: bad numbers for 'h'"},
        {withPath(R"("d": "M0 0)" + repeated("Z", 300'000) + "\""), path + "/d: more than 200000 path segments"},
        {withItem(manySegments + "," + manySegments), "/place/1/shape: more than 200000 path segments"},
        {withPath(R"("circle": [0, 0, 1e12])"), path + "/circle/2: out of range -100000..100000"},
        {withPath(R"("rect": [0, 0, 9])"), path + "/rect: expected 4 numbers"},
        {withPath(R"("circle": [0, 0, 9], "width": 1e9)"), path + "/width: out of range 0..2000"},
        {withPath(R"("circle": [0, 0, 9], "caps": "rund")"), path + "/caps: expected one of round, butt"},
        {withItem(R"({"shape": [], "scaleX": -1e30})"), item + "/scaleX: out of range -1000..1000"},
        {withItem(R"({"shape": [], "drawn": 2})"), item + "/drawn: out of range 0..1"},
        {withRoot(R"({"layers": [{"keys": [{"frame": 1, "place": [{"shape": [], "name": "a"},
                                                                  {"shape": [], "id": "a"}]}]}]})"),
         "/keys/0/place: two items have the id \"a\""},
        {withItem(R"({"shape": [], "x": 1e999})"), "m.json: malformed JSON"},
        {withItem(R"({"shape": [], "name": ")" + string(999, 'a') + "\"}"), item + "/name: longer than 250 bytes"},
        {withItem(R"({"text": {"text": ")" + string(1 << 20, 'a') + "\"}}"), item + "/text: more than 2000 characters"},
        {withItem(R"({"text": {"width": 1e9}})"), item + "/text/width: out of range"},
        {withItem(R"({"button": {"up": [{"shape": []}], "sounds": {"down": "x"}}})"),
         item + "/button/sounds/down: unknown sound \"x\""},
        {module(R"("root": {}, "sounds": {"s": {"speech": true}})"), "m.json: /sounds/s/file: missing"},
        {module(R"("root": {}, "sounds": {"s": "start.json"})"), "m.json: /sounds/s: not an Ogg Vorbis file"},
        {withRoot(R"({"frames": 18446744073709551615})"), "m.json: /root/frames: out of range 1..100000"},
        {withRoot(R"({"scenes": [)" +
                  joined(30'000, ",", [](int i) { return R"({"frames": 100000, "name": ")" + to_string(i) + "\"}"; }) +
                  "]}"),
         "m.json: /root/scenes/1: more than 100000 frames in all"},
        {withRoot(R"({"frames": 5, "layers": [{"keys": [{"frame": 4, "frames": 3}]}]})"),
         "/root/layers/0/keys/0: keyframe runs past the last frame 5"},
        {withRoot(R"({"layers": [{"keys": [{"frame": 2}, {"frame": 2}]}]})"), "/keys/1/frame: keyframes must follow"},
        {withRoot(R"({"actions": {"99999999999": "stop"}})"), "/actions/99999999999: expected a frame number 1..1"},
        {module(R"("notes": ")" + string(5 << 20, ' ') + "\""), "m.json: larger than"},
        {module(R"("notes": "\"",)"
                "\n\"root\": " +
                string(100'000, '[') + string(100'000, ']')),
         "m.json: line 2: nested more than 400 deep"},
        {withItem(repeated(R"({"clip": {"layers": [{"place": [)", 60) + repeated("]}]}}", 60)),
         "/place/0: symbols nested more than 48 deep"},
        {symbolTree(30'000, 1), "m.json: /symbols/S0: symbols nested more than 48 deep"},
        {symbolTree(30, 10), "m.json: /symbols/S26: holds more than 10000 objects at once"},
        {symbolTree(3, 10, "M0 0" + repeated("h1", 1000)), "m.json: /symbols/S0: draws more than 500000 segments"},
    };
    // The symbol trees must be measured without being unfolded. With 10 copies a level, S29 holds
    // 10 objects, S28 10 * 11 = 110, S27 1110 and S26 11110, the first above 10000. In the last
    // case S1 draws about 100000 segments and S0 about a million, so the limit of 500000 is passed
    // at S0, although it holds few objects.
    for (const auto& [text, error] : cases) expectError(errorOf(text), error);
}

TEST_F(ReaderLimits, PicturesThatCouldHangTheDrawingAreRefused) {
    // Builds 12 elements, each with 9 references to the next. That is 108 references in the text,
    // but following them all from e0 would multiply by 9 at every level, far beyond 20000, so
    // counting has to give up early.
    const auto fanOut = [](const string& tag, const string& before, const string& after) {
        return svg(joined(12, "", [&](int level) {
            return "<" + tag + " id='e" + to_string(level) + "'>" + repeated(before + to_string(level + 1) + after, 9) +
                   "</" + tag + ">";
        }));
    };
    const std::pair<string, string> cases[] = {
        {svg("\n<filter><feTurbulence numOctaves='9999999'/></filter>"), "line 2: <filter> is not allowed"},
        {svg("<g style='filter: blur(9999px)'/>"), "filters are not allowed"},
        {svg("<g stroke-dasharray='.1'><path d='M0 0H8e6H0'/></g>"), "dashes too fine"},
        {svg("<use href='other.svg#a'/>"), "a reference must stay inside the picture"},
        {"<!DOCTYPE svg [<!ENTITY a 'b'>]>" + svg(""), "entities and style sheets are not allowed"},
        {fanOut("g", "<use href='#e", "'/>"), "draws more than 20000 elements"},
        {fanOut("mask", "<rect mask='url( \"#e", "\" )'/>"), "draws more than 20000 elements"},
        {svg("<g id='a'><use href='#a'/></g>"), "nested more than 64 deep"},
        {svg(repeated("<g>", 50'000) + repeated("</g>", 50'000)), "nested more than 64 deep"},
        {svg(string(2 << 20, ' ')), "larger than"},
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="1e30" height="9"/>)", "no usable size"},
        {"<!-- nothing -->", ""},
    };
    for (const auto& [text, reason] : cases) {
        folder.write("p.svg", text);
        const string error = errorOf(withItem(R"({"picture": "p.svg"})"));
        // Every refusal names the item and the picture file before its reason. The last case gives
        // no reason, so for a file without an svg element this is all that is checked.
        expectError(error, "m.json: /root/layers/0/place/0/picture: bad picture \"p.svg\": ");
        expectError(error, reason);
    }
}

TEST_F(ReaderLimits, LayersThatTakeTurnsDoNotAddUp) {
    // Layer n shows its crowd from frame n + 1 on, so the layers overlap in part. A placed crowd
    // counts 901 objects, itself and its 900 shapes.
    const auto acts = [](int framesEach) {
        const string crowd = joined(900, ",", [](int) { return R"({"shape": []})"; });
        const string layers = joined(12, ",", [&](int act) {
            return R"({"keys": [{"place": [{"symbol": "Crowd"}], "frame": )" + to_string(act + 1) + R"(, "frames": )" +
                   to_string(framesEach) + "}]}";
        });
        return module(R"("symbols": {"Crowd": {"clip": )" + placing(crowd) + R"(}}, "root": {"layers": [)" + layers +
                      "]}");
    };
    // With 11 frames each, no frame sees more than 11 of the 12 layers: 11 * 901 = 9911 objects.
    // With 12 each, frame 12 sees them all, 10812. Adding up all layers regardless of time would
    // wrongly refuse the first.
    EXPECT_EQ(errorOf(acts(11)), "");
    expectError(errorOf(acts(12)), "m.json: /root: holds more than 10000 objects at once");
}

TEST_F(ReaderLimits, DiamondImportsLoadAndEndlessChainsDoNot) {
    // Names the same library twice, so the number of routes doubles with every level; a reader
    // that walked each route anew would not finish. The text fits a library and a module alike.
    const auto imports = [](int level) {
        return R"("imports": ["l)" + to_string(level) + R"(.json", "l)" + to_string(level) + ".json\"]";
    };
    for (int level = 0; level < 200; ++level) writeLibrary("l" + to_string(level) + ".json", imports(level + 1));
    writeLibrary("l200.json", R"("symbols": {"Deep": {"clip": {}}})");
    // l0 to l63 are 64 libraries, and the import of l64 is one too many. Starting from l150 there
    // are 51, up to l200, which load. The search for "Nowhere" has to go through all of them and
    // must end as well.
    expectError(errorOf(module(imports(0) + R"(, "root": "Deep")")), "l63.json: /imports/0: more than 64 libraries");
    EXPECT_EQ(errorOf(module(imports(150) + R"(, "root": "Deep")")), "");
    expectError(errorOf(module(imports(150) + R"(, "root": "Nowhere")")), "m.json: /root: unknown symbol");
}

TEST_F(ReaderLimits, WhatIsInUseStaysSharedAndWhatIsNotIsLetGo) {
    // Each page number gets a picture and a library of its own, so every new number gives the
    // reader something more to keep.
    const auto visit = [&](size_t page) {
        const string name = to_string(page);
        folder.write(name + ".svg", svg(""));
        writeLibrary(name + ".json", R"("symbols": {"Art": {"picture": ")" + name + ".svg\"}}");
        return libraryOf(module(R"("root": {}, "imports": [")" + name + ".json\"]"));
    };
    // Held to the end of the test, which keeps page 0 in use however many pages follow.
    const auto held = visit(0);
    // The library returned here is gone at the end of the statement, and a weak pointer owns
    // nothing, so a picture still alive on the next line is one the reader keeps.
    const std::weak_ptr<const rt::PictureAsset> left = visit(1)->symbol("Art")->picture;
    EXPECT_FALSE(left.expired());
    // Counts on from page 2, so that neither page 0 nor page 1 is visited again and kKeptPictures
    // newer pictures push out that of page 1.
    for (size_t page = 0; page < content::ModuleReader::kKeptPictures; ++page) visit(page + 2);
    EXPECT_TRUE(left.expired());
    // The files of page 0 are written again with the same content, yet its symbol must be the one
    // already held and not a second copy.
    EXPECT_EQ(visit(0)->symbol("Art"), held->symbol("Art"));
}

}  // namespace
