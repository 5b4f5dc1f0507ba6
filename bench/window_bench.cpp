// The installed program, full screen on a 1920 x 1080 display: what the child waits for, and what it costs.
//   bench_window PROGRAM
#include <cmath>
#include <cstdio>
#include <set>
#include <thread>

#include "bench/course_map.h"
#include "bench/samples.h"
#include "bench/survey.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using std::this_thread::sleep_for;

// Display pixels per stage unit: points going to the desktop are multiplied by it, and pixels
// compared with stage points are divided by it.
constexpr double kScale = 1080 / rt::Stage::kHeight;

double now() {
    // Elapsed time and not processor time, since waiting counts here, on a clock that setting the
    // date does not move.
    return millisecondsOn(CLOCK_MONOTONIC);
}

void print(const char* what, const Samples& samples) {
    std::printf("%-34s median %6.1f ms  p99 %6.1f  worst %6.1f  (%zu) %s\n", what, samples.quantile(0.5),
                samples.quantile(0.99), samples.quantile(1), samples.count(), samples.worstAt().c_str());
}

// One run of the program, from its cover on.
class Session {
public:
    Session(const char* file, const CourseMap& map) : map_(map), started_(now()), program_(file) {
        // The start counts as finished when the last pixel of the cover's look is on the screen.
        if (!desktop_.await(map.look(page_).back())) throw std::runtime_error("the cover did not come");
        startUp = now() - started_;
    }

    bool goTo(const std::string& module) {
        // The route is empty both when the page is already open and when nothing leads to it, so
        // the result is taken from `page_`, which follow() moves on with each click.
        for (const Link& link : map_.route(page_, [&](const auto& page) { return page == module; })) follow(link);
        if (page_ != module) std::printf("no clicks lead to %s\n", module.c_str());
        return page_ == module;
        if (page_ != module) throw std::runtime_error("no way leads to " + module);
    }

    void visitEveryPage() {
        // Local to the call, so a second call makes the whole round again and its memory figures
        // can be held against the first.
        std::set<std::string> seen{page_};
        const auto next = [&] { return map_.route(page_, [&](const auto& page) { return !seen.contains(page); }); };
        // Each route starts from where the last one ended, and the round is over when no page
        // outside `seen` can be reached.
        for (auto route = next(); !route.empty(); route = next()) {
            for (const Link& link : route) follow(link);
            seen.insert(page_);
        }
        std::printf("%-34s %.1f MiB, of which %.1f its own; peak %.1f  (%zu pages)\n", "resident after a round",
                    program_.mebibytes("VmRSS"), program_.mebibytes("RssAnon"), program_.mebibytes("VmHWM"),
                    seen.size());
    }

    // The share of one core that the program takes meanwhile.
    template <class Meanwhile>
    void printLoad(const std::string& what, Meanwhile&& meanwhile) {
        // Both are read before the work and again after it: 50 ms of processor time in 5 s gives 1
        // %. Threads running at once can take it above 100 %.
        const double start = now(), used = program_.processorMilliseconds();
        meanwhile();
        std::printf("%-34s %.2f %%  %s\n", ("processor " + what).c_str(),
                    100 * (program_.processorMilliseconds() - used) / (now() - start), page_.c_str());
    }

    // Takes the pointer to each point. A twin in the headless player tells which pixel will change.
    Samples timeMoves(const std::vector<rt::Point>& points, bool pressed) {
        // The twin must get the same moves and presses as the program, or its pictures would no
        // longer predict what the program shows.
        course::CoursePlayer twin(BENCH_CONTENT, page_);
        Screen before, after;
        Samples samples;
        // Both pointers reach the first point before any press, so a stroke or drag begins there.
        twin.moveTo(points.front());
        move(points.front());
        if (pressed) {
            twin.press();
            desktop_.press();
        }
        for (const rt::Point& point : points) {
            twin.step(2);
            // The two pictures differ by this one move and one frame, so a pixel that differs
            // between them is a candidate for the sign to wait for.
            before.nextFrame(twin.stage());
            twin.moveTo(point);
            after.nextFrame(twin.stage());
            // Gives the program time to finish drawing the previous move, so that its late change
            // is not taken for this one. The sign is chosen only afterwards, because changeNear()
            // also looks at the real screen.
            sleep_for(90ms);
            const std::optional<Pixel> sign = changeNear(point, before.pixels(), after.pixels());
            const double start = now();
            // Made even without a sign, to keep program and twin together; there is just no sample
            // then.
            move(point);
            if (sign && desktop_.await(*sign)) samples.add(now() - start, page_);
        }
        if (pressed) desktop_.release();
        return samples;
    }

    void scribble(rt::Point middle) {
        move(middle);
        desktop_.press();
        // 500 moves with 10 ms between them: about 5 s at close to 100 moves a second, within 150
        // units sideways and 100 up or down of the middle.
        for (int i = 0; i < 500; ++i) {
            move({middle.x + 150 * std::sin(i * 0.05), middle.y + 100 * std::sin(i * 0.077)});
            sleep_for(10ms);
        }
        desktop_.release();
    }

    double startUp = 0;
    Samples clicks, clickWork;

private:
    void move(rt::Point p) { desktop_.movePointer(int(std::lround(p.x * kScale)), int(std::lround(p.y * kScale))); }

    void follow(const Link& link) {
        move(link.at);
        desktop_.press();
        // Lets the look of the pressed button appear before the sign is chosen, so that only what
        // the release brings is timed.
        sleep_for(30ms);
        // Not under the pointer, where a button of the next page may light up.
        const auto& look = map_.look(link.to);
        // Looks for a pixel of the next page that the screen does not show yet; one already there
        // would end the wait at once. The search runs from the back, the end from which the
        // constructor takes its pixel too.
        const auto sign = std::find_if(look.rbegin(), look.rend(), [&](const Pixel& p) {
            return std::hypot(p.x / kScale - link.at.x, p.y / kScale - link.at.y) > 250 && !desktop_.shows(p);
        });
        // Read just before the release, as the wait and the processor time both begin with it.
        const double start = now(), used = program_.processorMilliseconds();
        desktop_.release();
        if (sign == look.rend()) {
            // No pixel tells the two pages apart, so the page gets a fixed time to come up and no
            // sample is added.
            sleep_for(200ms);
        } else if (desktop_.await(*sign)) {
            clicks.add(now() - start, link.to);
            clickWork.add(program_.processorMilliseconds() - used, link.to);
        } else {
            std::printf("not seen: %s after %s\n", link.to.c_str(), page_.c_str());
        }
        // Set in all three cases, because the next link of a route starts from this page.
        page_ = link.to;
    }

    // Finds the changed pixel closest to the pointer, with the colour it will have. Gives nothing
    // if the pictures are alike, or if the screen already shows that colour there, since waiting
    // for it would measure nothing.
    std::optional<Pixel> changeNear(rt::Point point, const render::Canvas& before, const render::Canvas& after) const {
        std::optional<Pixel> nearest;
        // In display pixels, so the stage point is scaled up first.
        const auto distance = [&](int x, int y) { return std::hypot(x - point.x * kScale, y - point.y * kScale); };
        for (int y = 0; y < after.box().height(); ++y)
            for (int x = 0; x < after.box().width(); ++x)
                if (!alike(*before.pixel(x, y), *after.pixel(x, y)) &&
                    (!nearest || distance(x, y) < distance(nearest->x, nearest->y)))
                    nearest = Pixel{x, y, *after.pixel(x, y)};
        return nearest && !desktop_.shows(*nearest) ? nearest : std::nullopt;
    }

    const CourseMap& map_;
    Desktop desktop_;
    // Members are initialised in the order declared here: the desktop is ready first, then the
    // time is taken, and only then is the program started. They are destroyed in reverse, so the
    // program goes before the desktop.
    double started_;
    Program program_;
    std::string page_ = "face";
};

std::vector<rt::Point> lessonButtons() {
    course::CoursePlayer list(BENCH_CONTENT, "menu");
    std::vector<rt::Point> points;
    // Counts up from 1 and ends at the first number without a button.
    for (int lesson = 1; list.root().findChild(rt::numberedName("a", lesson)); ++lesson)
        points.push_back(list.pointOn(list.get("a", lesson)));
    return points;
}

// Even stage coordinates fall on whole pixels.
std::vector<rt::Point> spiralFrom(rt::Point middle) {
    std::vector<rt::Point> points;
    // The radius grows by two units a point, up to 78, while the angle turns by 0.4. Halving,
    // rounding and doubling gives even numbers: a middle at 601 starts the spiral at 602.
    for (int i = 0; i < 40; ++i)
        points.push_back({2 * std::round(middle.x / 2 + i * std::cos(i * 0.4)),
                          2 * std::round(middle.y / 2 + i * std::sin(i * 0.4))});
    return points;
}

void measure(const char* file) {
    const CourseMap map;
    // The surveys play through every page, so they are done before the first start is timed.
    const auto animation = longestAnimation();
    const auto board = largestBoard(), piece = pieceAmongMost();
    const auto watch = [] { sleep_for(5s); };

    Samples starts;
    for (int run = 0; run < 9; ++run) {
        // The session is a temporary and is destroyed at the end of this statement, before the
        // pause and the next start.
        starts.add(Session(file, map).startUp);
        sleep_for(300ms);
    }
    print("start to the cover", starts);

    // One run serves everything below, so its click samples gather from every goTo() and both
    // rounds, and are printed last.
    Session session(file, map);
    sleep_for(5s);  // the greeting
    session.printLoad("on the cover", watch);
    session.goTo("menu");
    print("pointer to a lit button", session.timeMoves(lessonButtons(), false));
    sleep_for(2s);
    session.printLoad("on a still page", watch);
    // A page that was not found or cannot be reached only drops its own measurements; the rest
    // still run.
    if (animation && session.goTo(*animation)) {
        session.printLoad("in an animation", [] { sleep_for(15s); });
    }
    if (board && session.goTo(board->module)) {
        print("pointer to ink", session.timeMoves(spiralFrom(board->at), true));
        session.printLoad("drawing, 100 moves/s", [&] { session.scribble(board->at); });
    }
    if (piece && session.goTo(piece->module)) {
        print("pointer to a dragged piece", session.timeMoves(spiralFrom(piece->at), true));
    }
    session.visitEveryPage();
    session.visitEveryPage();
    print("click to the next screen", session.clicks);
    print("  of which processor time", session.clickWork);
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw std::runtime_error("usage: bench_window PROGRAM");
        // Buffered by line, so that each result appears when it is ready, even when the output
        // goes to a file or pipe.
        std::setvbuf(stdout, nullptr, _IOLBF, 0);
        bench::measure(argv[1]);
        return 0;
    } catch (const std::exception& e) {
        // Also reached when the cover does not come: the message goes to the error stream, apart
        // from the results.
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
