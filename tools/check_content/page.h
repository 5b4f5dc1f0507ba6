#pragma once
// One module under check: what its file defines, and the page as it stands once its family's code has run.
#include <filesystem>
#include <memory>
#include <set>
#include <string>

#include "app/testing/course_player.h"
#include "runtime/core/rows.h"
#include "tools/check_content/instance.h"
#include "tools/check_content/report.h"

namespace check {

class Page {
public:
    Page(std::filesystem::path contentDir, std::shared_ptr<const rt::ContentModule> module, Report& report);

    const std::string& path() const { return module_->path; }  // "Menu/lession5/jy2"
    const std::string& family() const { return module_->family; }
    std::string name() const;  // "jy2"
    int lesson() const;        // of the folder it lies in; 0 outside the lesson folders
    int game() const;          // N of "jyN"; 0 for any other page
    // The row that the module runs, which may be another lesson's.
    template <class Rows>
    const auto& row(const Rows& rows) const {
        const auto* found = rt::rowFor(rows, module_->variant);
        if (!found) throw Violation("/variant", "the family has no row " + std::to_string(module_->variant));
        return *found;
    }

    const rt::Library& library() const { return *module_->library; }
    const rt::SymbolDef& rootSymbol() const { return *library().symbol(module_->root); }
    const rt::TimelineDef& timeline() const { return *rootSymbol().timeline; }

    void error(const std::string& where, const std::string& what);
    void expect(bool holds, const Instance& where, const std::string& otherwise);

    // The built page. It opens at frame 1 when first asked for, and can be played through live().
    course::CoursePlayer& live();
    // Stops the root on that frame, whose script runs.
    void goTo(int frame);
    // Forgets what was played: the next look finds the page newly opened.
    void reopen() { live_.reset(); }

    Instance root() { return Instance(live().root()); }
    // A missing instance is reported, and ends the contract.
    Instance get(const std::string& path) { return root().get(path); }
    Instance get(const std::string& prefix, int number) { return get(prefix + std::to_string(number)); }
    Instances numbered(const std::string& prefix, int first, int last);
    // What would take a click at that point (the stage when nothing does).
    rt::DisplayObject& topmostAt(rt::Point point) { return *live().stage().targetAt(point); }
    // Whether a click can reach the instance anywhere.
    bool reaches(const Instance& instance);

    // Sound files that only code plays, and that are therefore in use although no timeline starts them.
    std::set<std::string>& soundsOfCode() { return soundsOfCode_; }

private:
    std::filesystem::path contentDir_;
    std::shared_ptr<const rt::ContentModule> module_;
    Report& report_;
    std::unique_ptr<course::CoursePlayer> live_;
    std::set<std::string> soundsOfCode_;
};

}  // namespace check
