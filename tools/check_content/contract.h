#pragma once
// A family's layout contract: what its code expects to find in a module file
// (named instances and their kind, where and when they are placed, frame
// counts, labels, scenes, symbols, key texts). Each family adds its own in
// contracts/<family>.cpp:
//
//   const check::Registration reg{"caidan", {
//       check::instance("_back", check::Kind::Clip),
//       check::instances("a", 1, 5, check::Kind::Clip),
//   }};
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/library.h"
#include "runtime/core/timeline.h"

namespace check {

// What the checker found wrong, as "file: place: what".
class Report {
public:
    void error(const std::string& file, const std::string& where, const std::string& what);
    const std::vector<std::string>& errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

// One module as the player reads it.
struct ModuleView {
    std::string file;                    // relative to the content folder, for messages
    std::string path;                    // module path, e.g. "Menu/lession5/jy1"
    const rt::ModuleDefinition* module;  // nullptr for a library file
    const rt::Library* library;          // the module's (or the library file's) symbols
    const rt::TimelineDef* root;         // the root timeline; nullptr for a library file
};

// Every module of the content folder, for rules that look across files.
struct ModuleSummary {
    std::string file;
    std::string path;
    std::string family;
};

using Rule = std::function<void(const ModuleView&, Report&)>;
using AcrossRule = std::function<void(const std::vector<ModuleSummary>&, Report&)>;

struct Contract {
    std::string family;  // the module's "family"; "library" for the shared library file
    std::vector<Rule> rules;
    std::vector<AcrossRule> across;
};

enum class Kind { Any, Button, Clip, Text };

// Frames of the root timeline, first..last; last = 0 means the last frame.
struct Frames {
    int first = 1;
    int last = 1;
};
inline constexpr Frames kAllFrames{1, 0};

// A named instance of that kind on the root timeline on every frame of `on`.
Rule instance(std::string name, Kind kind, Frames on = {});
// A named instance of that kind inside the root's instance `parent`, on the
// parent's own frame 1 (`txt` inside a piece, `color_mc` inside `penmc`),
// wherever the parent is placed on the frames of `on`.
Rule instanceIn(std::string parent, std::string name, Kind kind, Frames on = {});
// prefix+first ... prefix+last, e.g. a1..a39.
Rule instances(const std::string& prefix, int first, int last, Kind kind, Frames on = {});
// The instance stays one object over the frames (its listeners and state survive).
Rule sameInstance(std::string name, Frames over);
// The root timeline has exactly / at least so many frames.
Rule frameCount(int frames);
Rule minFrames(int frames);
// The labels exist, on frames in this order.
Rule labels(std::vector<std::string> inOrder);
// The scenes are exactly these, in order.
Rule scenes(std::vector<std::string> names);
// The module (or its imports) has these symbols, of that kind.
Rule symbols(std::vector<std::string> names, Kind kind);
// Sounds the module can play by name.
Rule sounds(std::vector<std::string> names);
// The named text instance on `frame` reads exactly `text` (runs joined).
Rule text(std::string name, std::string text, int frame = 1);
// The module's "variant" lies in first..last.
Rule variantIn(int first, int last);

// Lesson folders: the 39 lessons, nine of which are game chains.
inline constexpr int kLessons = 39;
bool isGameChainLesson(int lesson);
// The lesson number of a module path "Menu/lession<N>/..."; 0 for none.
int lessonOf(const std::string& modulePath);

// The contract table.
void registerContract(Contract contract);
const Contract* contractFor(const std::string& family);
const std::vector<Contract>& contracts();

struct Registration {
    Registration(std::string family, std::vector<Rule> rules, std::vector<AcrossRule> across = {}) {
        registerContract({std::move(family), std::move(rules), std::move(across)});
    }
};

}  // namespace check
