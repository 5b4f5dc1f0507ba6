// Drawing and dragging: from the pointer's event to the finished frame, in processor time.
#include <cmath>

#include "bench/report.h"
#include "bench/survey.h"

namespace bench {
namespace {

// The argument of 2000 strokes therefore means 100000 segments.
constexpr int kSegmentsPerStroke = 50;

// A real page, and a hand that scribbles over a box on it, about ten stage pixels a move.
class Hand {
public:
    explicit Hand(const std::string& module) : player(BENCH_CONTENT, module) {}

    // Two sines of unrelated speed make a path that wanders over the box, and 0.48 keeps it within
    // 2 % to 98 % of each side. Dividing by the width makes the pace independent of the box: at
    // most 0.48 * 2.3 * 8, about 8.8 units sideways a move.
    void move() {
        const double t = double(moves_++) * 8 / box.width();
        player.moveTo(box.left + box.width() * (0.5 + 0.48 * std::sin(t * 2.3)),
                      box.top + box.height() * (0.5 + 0.48 * std::sin(t * 3.17 + std::sin(t * 0.1))));
    }
    // The move before the press carries the pointer on with the button up, so a stroke does not
    // begin where the last one ended.
    void addStrokes(int64_t count) {
        for (int64_t stroke = 0; stroke < count; ++stroke) {
            move();
            player.press();
            for (int i = 0; i < kSegmentsPerStroke; ++i) move();
            player.release();
        }
    }
    // At 100 moves a second a frame passes with every fourth.
    Samples timeMoves() {
        Samples samples;
        screen.update(player.stage());
        for (int i = 0; i < 1000; ++i) {
            samples.add(processorTimeOf([&] {
                if (i % 4 == 0) player.step();
                move();
                screen.update(player.stage());
            }));
        }
        return samples;
    }

    course::CoursePlayer player;
    Screen screen;
    rt::Rect box{100, 100, 1180, 620};

private:
    int64_t moves_ = 0;
};

template <class Measure>
void onBoard(benchmark::State& state, Measure&& measure) {
    // Static because the survey opens every page. Each benchmark passes its own lambda type and so
    // has its own copy, which serves all its arguments.
    static const std::optional<Spot> board = largestBoard();
    // Empty samples make report() skip the benchmark with an error.
    if (!board) return report(state, {});
    Hand hand(board->module);
    // Must come before addStrokes(), since move() reads the box.
    hand.box = hand.player.get("huabu_mask").boundsIn(nullptr);
    hand.addStrokes(state.range(0));
    report(state, measure(hand));
}

void drawInk(benchmark::State& state) {
    onBoard(state, [](Hand& hand) {
        hand.move();
        // Never released, so all 1000 timed moves extend a single stroke on top of the ink already
        // there.
        hand.player.press();
        return hand.timeMoves();
    });
}
BENCHMARK(drawInk)->ArgName("strokes")->Arg(0)->Arg(2000)->Apply(sampled);

void undoStroke(benchmark::State& state) {
    onBoard(state, [](Hand& hand) {
        Samples samples;
        hand.player.moveTo(hand.player.pointOn(hand.player.get("clear_btn")));
        // The button's look under the pointer is drawn here, so the first sample does not include
        // it.
        hand.player.step();
        hand.screen.update(hand.player.stage());
        for (int i = 0; i < 50; ++i) {
            hand.player.press();
            samples.add(processorTimeOf([&] {
                hand.player.release();
                hand.screen.update(hand.player.stage());
            }));
        }
        return samples;
    });
}
BENCHMARK(undoStroke)->ArgName("strokes")->Arg(2000)->Apply(sampled);

void dragPiece(benchmark::State& state) {
    const std::optional<Spot> piece = pieceAmongMost();
    // Without a piece to drag, the benchmark is skipped like one without a board.
    if (!piece) return report(state, {});
    Hand hand(piece->module);
    hand.player.moveTo(piece->at);
    hand.player.press();
    report(state, hand.timeMoves());
    // Comes after report(), which sets the label to the place of the worst sample, and timeMoves()
    // gives its samples none.
    state.SetLabel(piece->module);
}
BENCHMARK(dragPiece)->Apply(sampled);

}  // namespace
}  // namespace bench
