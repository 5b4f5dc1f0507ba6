/*
 * Learns the course by playing it. For each module path, linksOf() tries the buttons and lookOf()
 * samples the picture; the constructor stores both, and route() then searches the stored links
 * without a player.
 */
#include "bench/course_map.h"

#include <deque>
#include <regex>

#include "bench/survey.h"

namespace bench {
namespace {

std::vector<Link> linksOf(const std::string& path) {
    // Page buttons count on any page, but `a` with a number only on a menu, where it leads to
    // another page.
    static const std::regex pageButton("_menu|_back|_prev|g\\d"), menuItem("a\\d+"), menu("menu|.*/(caidan|shu\\d?)");
    std::vector<Link> links;
    const course::CoursePlayer page(BENCH_CONTENT, path);
    for (const rt::ObjectPtr& child : page.root().children()) {
        const std::string& name = child->name();
        if (!child->visible()) continue;
        if (!std::regex_match(name, pageButton) && !(std::regex_match(path, menu) && std::regex_match(name, menuItem)))
            continue;
        // Each button gets a fresh player, because a click may leave the page; `page` is never
        // clicked, so its list of children stays put.
        course::CoursePlayer player(BENCH_CONTENT, path);
        const rt::Point at = player.pointOn(player.get(name));
        player.click(name);
        if (player.onScreen() != path) links.push_back({at, player.onScreen()});
    }
    return links;
}

std::vector<Pixel> lookOf(const std::string& path, Screen& screen) {
    constexpr int kGrid = 12;
    course::CoursePlayer player(BENCH_CONTENT, path);
    const render::Canvas pixels = screen.pixels();
    screen.nextFrame(player.stage());
    std::vector<Pixel> look;
    // Samples the middle of each 12-pixel cell: 6, 18, 30 and so on.
    for (int y = kGrid / 2; y < pixels.box().height(); y += kGrid)
        for (int x = kGrid / 2; x < pixels.box().width(); x += kGrid) look.push_back({x, y, *pixels.pixel(x, y)});
    player.step(rt::kFramesPerSecond / 2);
    screen.nextFrame(player.stage());
    // Half a second later, samples whose colour has changed are dropped.
    std::erase_if(look, [&](const Pixel& p) { return *pixels.pixel(p.x, p.y) != p.rgb; });
    return look;
}

}  // namespace

CourseMap::CourseMap() {
    Screen screen;
    for (const std::string& path : modulePaths()) pages_[path] = {linksOf(path), lookOf(path, screen)};
}

std::vector<Link> CourseMap::route(const std::string& from,
                                   const std::function<bool(const std::string&)>& wanted) const {
    // An entry here also marks a page as visited. The search is breadth-first, so the first wanted
    // page found has a shortest route.
    std::map<std::string, std::vector<Link>> routes{{from, {}}};
    for (std::deque<std::string> open{from}; !open.empty(); open.pop_front()) {
        for (const Link& link : pages_.at(open.front()).links) {
            // A new page starts with a copy of the route to the page before it.
            const auto [found, isNew] = routes.try_emplace(link.to, routes.at(open.front()));
            if (!isNew) continue;
            found->second.push_back(link);
            if (wanted(link.to)) return found->second;
            open.push_back(link.to);
        }
    }
    return {};
}

}  // namespace bench
