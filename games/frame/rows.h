/*
 * Holds the course's games as one compile-time table, keyed by lesson and game. GameFrame finds
 * the running module's row by its variant, wires the switch window the row gives, and picks the
 * host call for the back button from it. The frame's contract reads the same table to learn which
 * games exist and which buttons and feedback clips a layout must hold. A changed row therefore
 * alters both how the page behaves and what its layout is checked against.
 */
#pragma once
// The master table: every game module of the course, and where the child can go from it.

namespace course::frame {

// The numbers of the switch buttons `g`N that a page wires, both ends included.
struct SwitchWindow {
    // In the table this is one below the row's own game number, but not less than 1: game 1 and
    // game 2 start at 1, game 4 starts at 3.
    int first;
    // Usually one above the row's own game number, even where the lesson ends there: lesson 9 game
    // 4 has 5, so `g5` is wired although the contract wants it hidden. Lone games, lesson 1 game
    // 2, lesson 5 game 3 and lesson 30 game 3 stop at their own number.
    int last;
    // The frame's contract relies on this to compare the window of the row a page runs with that
    // of the page's own row.
    bool operator==(const SwitchWindow&) const = default;
};

// Chooses the host call behind `_back`: ActivityMenu leads to caidanLoader, the other value to
// ldF. In the table, lessons with one game use ActivityMenu and lessons with several use
// LessonList, except lesson 1, whose two games both use ActivityMenu.
enum Back { ActivityMenu, LessonList };

// Where the frame's wiring stands in the frame 1 script. A step that names a missing instance ends the script, so this
// decides whether a page with a faulty game can still be left.
enum Steps { First, Middle, Last };

// Which of `duimc` and `cuomc` the layout places, whether or not any code starts them.
enum Feedback { None, RightOnly, Both };

// The field order matters twice: the designated initializers below must follow it, and the frame's
// contract builds a probe row by position, with lesson and game first and the other four left
// empty. Moving a field means changing both places.
struct Row {
    // Forms the key of the row together with game; the lesson number alone repeats wherever a
    // lesson has several games.
    int lesson;
    // Counts from 1 without gaps inside a lesson. The contract uses 0 for pages it does not hold
    // to the frame's rules, so a game must not take that number.
    int game;  // N of `jy`N
    // Contains the row's own game number throughout the table, so a page also carries the button
    // that asks for itself again.
    SwitchWindow switches;
    Back back;
    // GameFrame::attach tests for Last alone, so First and Middle both wire ahead of the game's
    // steps there. A Middle script has to call GameFrame::wire itself at the right point. The five
    // Last rows are each the final game of their lesson.
    Steps steps;
    // Read by the contract and not by GameFrame. Both requires the two clips, RightOnly requires
    // `duimc` and forbids `cuomc`, and None forbids both.
    Feedback feedback;
};

// Sorted by lesson, then game. A new row can change the check of its neighbours: with a game 5
// added to lesson 9, the contract would want `g5` on game 4's page shown instead of hidden,
// because that button lies in game 4's window of 3 to 5.
constexpr Row kRows[] = {
    {.lesson = 1, .game = 1, .switches = {1, 2}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 1, .game = 2, .switches = {1, 2}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 2, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 3, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 4, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = RightOnly},
    {.lesson = 5, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 5, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 5, .game = 3, .switches = {2, 3}, .back = LessonList, .steps = Last, .feedback = Both},
    {.lesson = 6, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 7, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = None},
    {.lesson = 8, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 9, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 9, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 9, .game = 3, .switches = {2, 4}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 9, .game = 4, .switches = {3, 5}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 10, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 11, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 12, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 12, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 12, .game = 3, .switches = {2, 4}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 12, .game = 4, .switches = {3, 5}, .back = LessonList, .steps = Last, .feedback = Both},
    {.lesson = 13, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 14, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = None},
    {.lesson = 15, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 16, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = RightOnly},
    {.lesson = 17, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 17, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 17, .game = 3, .switches = {2, 4}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 17, .game = 4, .switches = {3, 5}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 17, .game = 5, .switches = {4, 6}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 18, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 19, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 20, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = Middle, .feedback = Both},
    {.lesson = 21, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = None},
    {.lesson = 22, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 22, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 22, .game = 3, .switches = {2, 4}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 22, .game = 4, .switches = {3, 5}, .back = LessonList, .steps = Last, .feedback = Both},
    {.lesson = 23, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 24, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 25, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 26, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 26, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 26, .game = 3, .switches = {2, 4}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 26, .game = 4, .switches = {3, 5}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 27, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = None},
    {.lesson = 28, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = None},
    {.lesson = 29, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 30, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = None},
    {.lesson = 30, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 30, .game = 3, .switches = {2, 3}, .back = LessonList, .steps = Last, .feedback = Both},
    {.lesson = 31, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 32, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 33, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = None},
    {.lesson = 34, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 34, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 34, .game = 3, .switches = {2, 4}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 34, .game = 4, .switches = {3, 5}, .back = LessonList, .steps = Last, .feedback = Both},
    {.lesson = 35, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 36, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 37, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 38, .game = 1, .switches = {1, 1}, .back = ActivityMenu, .steps = First, .feedback = Both},
    {.lesson = 39, .game = 1, .switches = {1, 2}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 39, .game = 2, .switches = {1, 3}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 39, .game = 3, .switches = {2, 4}, .back = LessonList, .steps = First, .feedback = Both},
    {.lesson = 39, .game = 4, .switches = {3, 5}, .back = LessonList, .steps = First, .feedback = Both},
};

}  // namespace course::frame
