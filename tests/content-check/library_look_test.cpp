// The shared library as a child sees it: rendered with the shipped fonts.
// Contact sheets are written as PNGs for people to look at; the checks pin
// down what the games rely on (visible button states, feedback that leaves
// the page empty, cursors whose hot spot stays clear).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "runtime/core/button.h"
#include "runtime/core/clip.h"
#include "runtime/core/loader_slot.h"
#include "runtime/render/fonts.h"
#include "runtime/render/png_output.h"
#include "runtime/render/surface.h"
#include "runtime/testing/player.h"

namespace {

namespace fs = std::filesystem;

// A rendered stage at 1:1, read back.
class Pixels {
public:
    // The size is that of the whole stage, so pixel and stage coordinates are the same.
    Pixels(render::Renderer& r, const rt::Stage& stage)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, 1280, 720)) {
        r.render(stage, surface_.get());
        // Cairo may still hold back drawing; it must be flushed before the image data is read
        // directly.
        cairo_surface_flush(surface_.get());
    }
    // Rows are found by the stride, which counts bytes and may be more than the width needs. The
    // mask drops the top byte, which this format leaves undefined. The point must lie on the
    // stage, as it is not checked.
    uint32_t at(int x, int y) const {
        const auto* row =
            cairo_image_surface_get_data(surface_.get()) + y * cairo_image_surface_get_stride(surface_.get());
        return reinterpret_cast<const uint32_t*>(row)[x] & 0xFFFFFF;
    }
    // Pixels in the box that differ from the other rendering's.
    int differences(const Pixels& o, int x0, int y0, int x1, int y1) const {
        // The right and bottom edges are left out: a box from 540 to 740 is 200 pixels wide.
        int d = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) d += at(x, y) != o.at(x, y);
        return d;
    }
    // Counts pixels that are not pure white, so it is of use only where the stage has no
    // background of its own.
    int inked(int x0, int y0, int x1, int y1) const {
        int d = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) d += at(x, y) != 0xFFFFFF;
        return d;
    }

private:
    render::SurfacePtr surface_;
};

class LibraryLook : public ::testing::Test {
protected:
    void SetUp() override {
        // Static, so the fonts are loaded once and later tests reuse the count.
        static const int fonts = render::loadFonts(PINYIN_FONTS_DIR);
        ASSERT_GE(fonts, 3) << "fonts missing in " << PINYIN_FONTS_DIR;
    }
    // A module file outside the content folder that uses the content's library.
    rt::Clip& place(const std::string& sheet) {
        // Adds to whatever is on the stage, so a caller that wants the sheet alone must clear the
        // stage first.
        auto def = player.reader().readModuleFile(fs::path(SHEETS_DIR) / (sheet + ".json"), sheet);
        return rt::startRoot(player.stage(), def);
    }
    // One library symbol alone at the stage centre.
    rt::DisplayObject& alone(const std::string& symbol) {
        // Clears the stage on each call, so a reference from an earlier call should no longer be
        // used.
        player.stage().removeAllChildren();
        auto lib = player.reader().readLibraryFile(fs::path(PINYIN_CONTENT_DIR) / "shared/library.json");
        auto obj = lib->instantiate(symbol);
        if (!obj) throw std::runtime_error("no symbol " + symbol);
        obj->setPosition(640, 360);
        player.stage().addChild(obj);
        // Runs the scripts of the first frame at once, before any step has passed.
        player.stage().runFrameScripts();
        return *obj;
    }
    void save(const std::string& name) {
        ASSERT_TRUE(render::writePng(renderer, player.stage(), 1280, 720, fs::path(LOOK_OUTPUT) / name));
    }

    testing_player::Player player{PINYIN_CONTENT_DIR};
    render::Renderer renderer;
};

// "Name.over", "Name.down", "Name@7": the state or frame a sheet asks for.
void pose(rt::Container& root) {
    // Looks at the direct children alone; those with a plain name stay as they were placed.
    for (const auto& child : root.children()) {
        const std::string& n = child->name();
        if (auto* b = dynamic_cast<rt::Button*>(child.get())) {
            if (n.ends_with(".over")) b->setState(rt::ButtonState::Over);
            if (n.ends_with(".down")) b->setState(rt::ButtonState::Down);
        }
        const auto at = n.find('@');
        auto* clip = dynamic_cast<rt::Clip*>(child.get());
        if (at == std::string::npos || !clip) continue;
        // Reads the digits after the sign: "Name@7" gives frame 7.
        const int frame = std::stoi(n.substr(at + 1));
        // A clip with a color_mc inside is asked for a colour, so the frame goes to that inner
        // clip and the outer one stays put.
        if (auto* colour = dynamic_cast<rt::Clip*>(clip->findChild("color_mc")))
            colour->gotoAndStop(frame);
        else
            clip->gotoAndStop(frame);
    }
    root.stage()->runFrameScripts();
}

TEST_F(LibraryLook, ContactSheetsShowEverySymbol) {
    std::set<std::string> shown;
    for (const char* sheet : {"buttons", "pieces", "backgrounds"}) {
        player.stage().removeAllChildren();
        rt::Clip& root = place(sheet);
        pose(root);
        // Collects symbols placed directly on a sheet; those nested in others are not counted,
        // which is why some are excused below.
        for (const auto& child : root.children()) shown.insert(child->symbolName());
        save(std::string("sheet-") + sheet + ".png");
    }
    auto lib = player.reader().readLibraryFile(fs::path(PINYIN_CONTENT_DIR) / "shared/library.json");
    for (const auto& [name, def] : lib->ownSymbols()) {
        // parts drawn inside other symbols are seen there
        if (name.starts_with("#") || name.starts_with("Feedback") || name == "FeedbackCross" || name == "PenColours")
            continue;
        EXPECT_TRUE(shown.count(name)) << name << " is missing from the contact sheets (make_sheets.py)";
    }
}

TEST_F(LibraryLook, FontSheetShowsToneMarksAndCharacters) {
    rt::Clip& root = place("fonts");
    // Saved before the texts are hidden, so that the picture for people has them.
    save("fonts.png");
    // The sky behind is not white; compare against the sky alone instead.
    for (const char* name : {"tones", "umlauts", "shapes", "hanzi"}) root.child(name).setVisible(false);
    Pixels sky(renderer, player.stage());
    for (const char* name : {"tones", "umlauts", "shapes", "hanzi"}) root.child(name).setVisible(true);
    Pixels text(renderer, player.stage());
    // The sky is the same in both renderings, so what differs is text. This band has 1240 by 120
    // pixels, 148800 in all, and about a twentieth of them must change.
    EXPECT_GT(text.differences(sky, 20, 30, 1260, 150), 8000);
    EXPECT_GT(text.differences(sky, 20, 170, 1260, 290), 8000);
    EXPECT_GT(text.differences(sky, 20, 450, 1260, 680), 12000);
}

TEST_F(LibraryLook, ButtonsChangeVisiblyUnderThePointerAndWhenPressed) {
    auto lib = player.reader().readLibraryFile(fs::path(PINYIN_CONTENT_DIR) / "shared/library.json");
    int buttons = 0;
    for (const auto& [name, def] : lib->ownSymbols()) {
        if (def->kind != rt::SymbolKind::Button || name.starts_with("#")) continue;
        ++buttons;
        auto& b = dynamic_cast<rt::Button&>(alone(name));
        const rt::Rect box = b.boundsIn(nullptr);
        // These three have a smaller size range than the others.
        const bool small = name == "NormalWindowButton" || name == "FullScreenButton" || name == "ExitButton";
        EXPECT_GE(box.width(), small ? 40 : 80) << name;
        EXPECT_LE(box.width(), small ? 56 : 160) << name;
        EXPECT_NEAR((box.left + box.right) / 2, 640, 3) << name << " is not centred on its origin";
        Pixels up(renderer, player.stage());
        b.setState(rt::ButtonState::Over);
        Pixels over(renderer, player.stage());
        b.setState(rt::ButtonState::Down);
        Pixels down(renderer, player.stage());
        // The limit grows with the button: one of 100 by 100 must change in more than 2500 pixels.
        // The box compared is 200 wide, which holds even the widest button allowed.
        const int area = static_cast<int>(box.width() * box.height());
        EXPECT_GT(up.differences(over, 540, 260, 740, 460), area / 4) << name << ": over looks like up";
        EXPECT_GT(over.differences(down, 540, 260, 740, 460), area / 4) << name << ": down looks like over";
        // The whole round face takes the click, not just the pictogram.
        EXPECT_TRUE(b.hitTestPoint({640 + box.width() * 0.4, 360.0})) << name;
    }
    // Guards against a loop that found few buttons or none and so passed without checking much.
    EXPECT_GE(buttons, 22);
}

TEST_F(LibraryLook, FeedbackPlaysOnceWithItsSoundAndLeavesThePageEmpty) {
    struct Case {
        const char* symbol;
        const char* sound;
    };
    for (const Case& c : {Case{"RightFeedback", "dui"}, Case{"WrongFeedback", "cuo"}}) {
        SCOPED_TRACE(c.symbol);
        auto& clip = dynamic_cast<rt::Clip&>(alone(c.symbol));
        // A clip that did not stop itself on its first frame would have moved on by now.
        player.step(3);
        EXPECT_EQ(clip.currentFrame(), 1) << "waits on frame 1";
        EXPECT_EQ(Pixels(renderer, player.stage()).inked(0, 0, 1280, 720), 0) << "frame 1 shows nothing";
        auto sounds = player.soundsStarted();
        // One more step shows that waiting starts no sound, so the one expected next comes from
        // frame 2.
        player.step();
        EXPECT_EQ(player.soundsStarted(), sounds);
        sounds.emplace_back(c.sound);
        clip.gotoAndPlay(2);
        player.stage().runFrameScripts();
        EXPECT_EQ(player.soundsStarted(), sounds);
        // Frame 2 is already showing, so the count starts at one. The limit of 100 ends the loop
        // if the clip never stops, and the check after it then fails.
        int maxInk = 0, frames = 1;
        while (clip.isPlaying() && frames < 100) {
            // Measured before the step, so that frame 2 counts as well.
            maxInk = std::max(maxInk, Pixels(renderer, player.stage()).inked(0, 0, 1280, 720));
            player.step();
            ++frames;
        }
        EXPECT_LE(frames, 24) << "longer than a second";
        // At its largest it still lets a click through to the page beneath.
        clip.gotoAndStop(9);
        player.stage().runFrameScripts();
        auto lib = player.reader().readLibraryFile(fs::path(PINYIN_CONTENT_DIR) / "shared/library.json");
        auto beneath = lib->instantiate("PlayButton");
        beneath->setPosition(640, 360);
        // Index 0 puts the button below the feedback, so that a click at the centre has to pass
        // through the feedback to reach it.
        player.stage().addChildAt(beneath, 0);
        // The box has 80 by 80 pixels, 6400 in all, and nearly half must be covered for the click
        // test to mean anything.
        EXPECT_GT(Pixels(renderer, player.stage()).inked(600, 320, 680, 400), 3000) << "frame 9 covers the button";
        EXPECT_EQ(player.stage().targetAt({640, 360}), beneath.get()) << "the feedback takes the click";
        // Taken away again, or its ink would spoil the check that the last frame is empty.
        player.stage().removeChild(*beneath);
        // The clip was halted on frame 9, so it is played again from the last frame but one, and a
        // single step brings it to the end.
        clip.gotoAndPlay(clip.totalFrames() - 1);
        player.stage().runFrameScripts();
        player.step();
        EXPECT_EQ(clip.currentFrame(), clip.totalFrames());
        EXPECT_GT(maxInk, 10000) << "the animation is seen";
        EXPECT_EQ(Pixels(renderer, player.stage()).inked(0, 0, 1280, 720), 0) << "last frame shows nothing";
        // Silences the first feedback before the next case starts.
        player.mixer().stopAll();
    }
}

TEST_F(LibraryLook, CursorsLeaveTheirHotSpotClear) {
    struct Case {
        const char* symbol;
        bool nested;  // colours in color_mc rather than in the cursor itself
        int colours;
    };
    for (const Case& c : {Case{"PenCursor", true, 6}, Case{"ColourPenCursor", false, 5}}) {
        auto& cursor = dynamic_cast<rt::Clip&>(alone(c.symbol));
        // The clip whose frames are the colours; the cursor around it is still what is tested for
        // clicks.
        rt::Clip* frames = c.nested ? &cursor.child<rt::Clip>("color_mc") : &cursor;
        EXPECT_EQ(frames->totalFrames(), c.colours) << c.symbol;
        for (int f = 1; f <= frames->totalFrames(); ++f) {
            frames->gotoAndStop(f);
            player.stage().runFrameScripts();
            // Two steps pass so that a colour frame that plays on would be caught.
            player.step(2);
            EXPECT_EQ(frames->currentFrame(), f) << c.symbol << " frame " << f << " does not stay";
            Pixels px(renderer, player.stage());
            // A square of 7 by 7 pixels with the origin (640, 360) in its middle must stay white.
            EXPECT_EQ(px.inked(637, 357, 644, 364), 0) << c.symbol << " frame " << f << " paints its hot spot";
            EXPECT_GT(px.inked(640, 290, 710, 360), 300) << c.symbol << " frame " << f << ": pen up and right";
            // If the origin belonged to the cursor, it would take each click meant for the page
            // under the pointer.
            EXPECT_FALSE(cursor.hitTestPoint({640, 360})) << c.symbol;
        }
    }
}

}  // namespace
