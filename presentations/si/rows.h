#pragma once
#include <array>

namespace course::si {

// Of explore buttons in a set, of segments, and of answer buttons.
constexpr int kChoices = 4;
constexpr const char* kSegmentLabels[kChoices] = {"next", "next01", "next02", "next03"};

// A key is the number of the answer button that is right. Frames count through all scenes.
struct Row {
    int lesson;
    int k2;                          // the key of "scene2"
    int k3;                          // the key of "scene3"
    int hub;                         // where the intro stops
    std::array<int, kChoices> ends;  // of the segments
    int stop;                        // keeps play from running on into the questions
    int q1;                          // the one frame of "scene2"
    bool bClips = false;             // `b1` to `b4` are clips, not buttons

    constexpr int q2() const { return q1 + 1; }
};

// The key of "scene4", in every lesson.
constexpr int kK4 = 1;

constexpr Row kRows[] = {
    {.lesson = 2, .k2 = 2, .k3 = 3, .hub = 61, .ends = {82, 107, 130, 152}, .stop = 174, .q1 = 175},
    {.lesson = 3, .k2 = 4, .k3 = 3, .hub = 61, .ends = {112, 177, 229, 275}, .stop = 278, .q1 = 442},
    {.lesson = 4, .k2 = 4, .k3 = 3, .hub = 61, .ends = {85, 105, 135, 157}, .stop = 160, .q1 = 161},
    {.lesson = 6, .k2 = 4, .k3 = 1, .hub = 61, .ends = {85, 115, 141, 161}, .stop = 164, .q1 = 165},
    {.lesson = 7, .k2 = 2, .k3 = 1, .hub = 61, .ends = {90, 120, 150, 184}, .stop = 188, .q1 = 189, .bClips = true},
    {.lesson = 8, .k2 = 1, .k3 = 4, .hub = 61, .ends = {87, 137, 192, 243}, .stop = 247, .q1 = 248, .bClips = true},
    {.lesson = 10, .k2 = 4, .k3 = 4, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 11, .k2 = 2, .k3 = 3, .hub = 61, .ends = {87, 138, 186, 239}, .stop = 243, .q1 = 245},
    {.lesson = 13, .k2 = 1, .k3 = 4, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 393},
    {.lesson = 14, .k2 = 2, .k3 = 3, .hub = 74, .ends = {100, 129, 163, 197}, .stop = 201, .q1 = 202},
    {.lesson = 15, .k2 = 2, .k3 = 4, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 16, .k2 = 1, .k3 = 2, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 18, .k2 = 4, .k3 = 3, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 19, .k2 = 2, .k3 = 1, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 20, .k2 = 1, .k3 = 3, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 21, .k2 = 4, .k3 = 2, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 23, .k2 = 3, .k3 = 1, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 24, .k2 = 2, .k3 = 3, .hub = 61, .ends = {87, 116, 150, 184}, .stop = 188, .q1 = 189},
    {.lesson = 27, .k2 = 3, .k3 = 2, .hub = 61, .ends = {89, 138, 191, 241}, .stop = 244, .q1 = 245},
    {.lesson = 28, .k2 = 1, .k3 = 4, .hub = 61, .ends = {92, 147, 198, 249}, .stop = 249, .q1 = 250},
    {.lesson = 29, .k2 = 1, .k3 = 3, .hub = 61, .ends = {93, 150, 206, 261}, .stop = 262, .q1 = 263},
    {.lesson = 31, .k2 = 4, .k3 = 3, .hub = 61, .ends = {91, 121, 165, 202}, .stop = 205, .q1 = 206},
    {.lesson = 32, .k2 = 1, .k3 = 2, .hub = 61, .ends = {99, 152, 200, 250}, .stop = 252, .q1 = 253},
    {.lesson = 33, .k2 = 2, .k3 = 2, .hub = 61, .ends = {91, 148, 211, 262}, .stop = 267, .q1 = 268},
    {.lesson = 35, .k2 = 2, .k3 = 1, .hub = 61, .ends = {90, 144, 196, 238}, .stop = 239, .q1 = 240},
    {.lesson = 36, .k2 = 4, .k3 = 1, .hub = 61, .ends = {94, 140, 192, 244}, .stop = 247, .q1 = 248},
    {.lesson = 37, .k2 = 1, .k3 = 3, .hub = 61, .ends = {96, 137, 180, 225}, .stop = 228, .q1 = 229},
    {.lesson = 38, .k2 = 4, .k3 = 1, .hub = 61, .ends = {83, 104, 130, 151}, .stop = 154, .q1 = 155},
};

// The first three serve the first question, the last the second.
enum class SoundHandler { sondPlay, sdPlay, sdPlay1, sdPlay2 };

// A button of the first or second question that plays a placed clip.
struct SoundButton {
    int lesson;
    int question;
    const char* button;
    SoundHandler handler;
    const char* clip;
};

constexpr SoundButton kSoundButtons[] = {
    {.lesson = 14, .question = 1, .button = "sond_btn", .handler = SoundHandler::sondPlay, .clip = "y2"},
    {.lesson = 21, .question = 1, .button = "sondPlay", .handler = SoundHandler::sdPlay, .clip = "y2"},
    {.lesson = 28, .question = 1, .button = "sondPlay", .handler = SoundHandler::sdPlay1, .clip = "y2"},
    {.lesson = 28, .question = 2, .button = "sondPlay2", .handler = SoundHandler::sdPlay2, .clip = "y1"},
    {.lesson = 36, .question = 1, .button = "sondPlay1", .handler = SoundHandler::sdPlay1, .clip = "y1"},
    {.lesson = 36, .question = 2, .button = "sondPlay2", .handler = SoundHandler::sdPlay2, .clip = "y2"},
};

// Null where the question has none.
constexpr const SoundButton* soundButtonOf(const Row& row, int question) {
    for (const SoundButton& sound : kSoundButtons)
        if (sound.lesson == row.lesson && sound.question == question) return &sound;
    return nullptr;
}

}  // namespace course::si
