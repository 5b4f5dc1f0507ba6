#pragma once
// Which click leads from each page to which other, and how each page looks: learnt in the headless player, to find
// the way through the real program, which cannot be asked.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/desktop.h"
#include "runtime/core/geometry.h"

namespace bench {

struct Link {
    rt::Point at;
    std::string to;
};

class CourseMap {
public:
    CourseMap();

    // The fewest clicks to another page that is wanted; none when no such page can be reached.
    std::vector<Link> route(const std::string& from, const std::function<bool(const std::string&)>& wanted) const;
    // A grid of the page's pixels, but for those that change in its first half second.
    const std::vector<Pixel>& look(const std::string& module) const { return pages_.at(module).look; }

private:
    struct Page {
        std::vector<Link> links;
        std::vector<Pixel> look;
    };
    std::map<std::string, Page> pages_;
};

}  // namespace bench
