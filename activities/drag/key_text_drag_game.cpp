/*
 * Wires each piece's press and release to the drag mechanism and supplies the verdict, which
 * compares the key saved in s1 with that of each target touched.
 */
#include "activities/drag/key_text_drag_game.h"

#include "games/key_number.h"

namespace course {

void KeyTextDragGame::attach() {
    frame_.attach([this] {
        drag_.setUp([this](rt::Clip& piece) {
            onPress(piece, &KeyTextDragGame::downF);
            onRelease(piece, &KeyTextDragGame::upF);
        });
    });
}

void KeyTextDragGame::downF(rt::Event& e) {
    auto& piece = e.current<rt::Clip>();
    s1 = keyText(piece);
    drag_.pickUp(piece);
}

void KeyTextDragGame::upF(rt::Event& e) {
    // s1 is not cleared here, so it stays in force until the next press.
    drag_.letGo();
    auto& mc = e.current<rt::Clip>();
    drag_.dropPass(mc, [this](const rt::Clip& target) {
        const std::string s2 = keyText(target);
        return s1 == s2;
    });
}

}  // namespace course
