/*
 * Provides the rules from which the contract of a module family is put together. Each factory only
 * captures its arguments and returns a function. The work is done when that function gets a
 * ModuleView and a Report, to which it adds errors instead of throwing, so one run can show many.
 * The rules about instances look names up frame by frame on the root timeline through placedOn(),
 * and those about the root pass over a module without one. Finished contracts go into a single
 * table through registerContract() and are found there by family.
 */
#include "tools/check_content/contract.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <regex>
#include <set>

namespace check {

// Gives "file: where: what", or "file: what" when the place is empty.
void Report::error(const std::string& file, const std::string& where, const std::string& what) {
    errors_.push_back(file + ": " + (where.empty() ? "" : where + ": ") + what);
}

namespace {

const char* kindName(Kind k) {
    switch (k) {
        case Kind::Button: return "a button";
        case Kind::Clip: return "a clip";
        case Kind::Text: return "a text field";
        default: return "an instance";
    }
}

const char* kindName(rt::SymbolKind k) {
    switch (k) {
        case rt::SymbolKind::Button: return "a button";
        case rt::SymbolKind::Clip: return "a clip";
        case rt::SymbolKind::Text: return "a text field";
        case rt::SymbolKind::Shape: return "a shape";
        default: return "a picture";
    }
}

// A kind without a case of its own accepts any symbol.
bool matches(Kind want, rt::SymbolKind got) {
    switch (want) {
        case Kind::Button: return got == rt::SymbolKind::Button;
        case Kind::Clip: return got == rt::SymbolKind::Clip;
        case Kind::Text: return got == rt::SymbolKind::Text;
        default: return true;
    }
}

// One placement of a name on one frame. The layer and the life together tell whether two frames
// show the same instance. A life of -1 means that the keyframe lists none for the item.
struct Placed {
    int layer;
    int life;
    const rt::PlacedItem* item;
};

// Looks in each layer at the keyframe in force on the frame, so an item is found on later frames
// of its keyframe too. Results come in the order of layers and then of items, and callers that
// want one instance take the first. The item pointers lead into the timeline, which must outlive
// them.
std::vector<Placed> placedOn(const rt::TimelineDef& t, const std::string& name, int frame) {
    std::vector<Placed> out;
    for (size_t l = 0; l < t.layers.size(); ++l) {
        const int layer = static_cast<int>(l);
        const int k = t.keyframeIndexAt(layer, frame);
        // The layer has no keyframe in force on this frame.
        if (k < 0) continue;
        const rt::Keyframe& key = t.layers[l].keyframes[static_cast<size_t>(k)];
        for (size_t i = 0; i < key.items.size(); ++i)
            if (key.items[i].name == name)
                out.push_back({layer, i < key.lives.size() ? key.lives[i] : -1, &key.items[i]});
    }
    return out;
}

// A last frame of 0 stands for the end of the timeline: on 20 frames, 3 to 0 means 3 to 20.
int lastOf(const rt::TimelineDef& t, Frames f) {
    return f.last == 0 ? t.totalFrames : f.last;
}

std::string frameWord(int first, int last) {
    return first == last ? "frame " + std::to_string(first)
                         : "frames " + std::to_string(first) + ".." + std::to_string(last);
}

// Frames a..b written compactly for a message: "3", "3..9", "3..9, 12".
std::string listFrames(const std::vector<int>& frames) {
    std::string s;
    for (size_t i = 0; i < frames.size();) {
        // Finds the end of a run of consecutive frames. For 3, 4, 5, 9 the first round goes from
        // index 0 to 2 and writes "3..5", and the next starts at index 3 and adds ", 9". The
        // frames must be in ascending order.
        size_t j = i;
        while (j + 1 < frames.size() && frames[j + 1] == frames[j] + 1) ++j;
        if (!s.empty()) s += ", ";
        s += std::to_string(frames[i]) + (j > i ? ".." + std::to_string(frames[j]) : "");
        i = j + 1;
    }
    return s;
}

// A text made of runs is read from the runs alone; the plain text counts only when there are none.
std::string joined(const rt::TextDef& t) {
    if (t.runs.empty()) return t.text;
    std::string s;
    for (const auto& r : t.runs) s += r.text;
    return s;
}

std::vector<Contract>& table() {
    // Created on first use, so contracts can be registered during static initialization, whatever
    // the order in which source files are initialized.
    static std::vector<Contract> t;
    return t;
}

}  // namespace

// Checks every frame of the range and reports afterwards, so a name missing on twenty frames gives
// one error with a list of frames and not twenty errors.
Rule instance(std::string name, Kind kind, Frames on) {
    return [name = std::move(name), kind, on](const ModuleView& m, Report& r) {
        if (!m.root) return;
        // A range that runs past the end is checked only as far as the timeline goes: 2 to 9 on a
        // timeline of 3 frames checks 2 and 3.
        const int last = std::min(lastOf(*m.root, on), m.root->totalFrames);
        // Without this a range that starts after the end would pass unseen: for 5 to 9 on 3 frames
        // the last is 3, and the loop below would not run once.
        if (on.first > m.root->totalFrames) {
            r.error(m.file, name,
                    std::string("expected ") + kindName(kind) + " on " + frameWord(on.first, lastOf(*m.root, on)) +
                        ", but the root timeline has " + std::to_string(m.root->totalFrames) + " frames");
            return;
        }
        std::vector<int> missing, doubled;
        // Keyed by the kind that was found, which gives one error for each wrong kind.
        std::map<std::string, std::vector<int>> wrongKind;
        for (int f = on.first; f <= last; ++f) {
            const auto found = placedOn(*m.root, name, f);
            if (found.empty()) missing.push_back(f);
            if (found.size() > 1) doubled.push_back(f);
            for (const auto& p : found) {
                const rt::SymbolDef* def = m.library->symbol(p.item->symbol);
                // A symbol that the library does not know is not reported here, as its kind cannot
                // be told.
                if (def && !matches(kind, def->kind)) wrongKind[kindName(def->kind)].push_back(f);
            }
        }
        if (!missing.empty())
            r.error(m.file, name,
                    std::string("missing: expected ") + kindName(kind) + " named \"" + name +
                        "\" on the root timeline on frame " + listFrames(missing));
        for (const auto& [got, frames] : wrongKind)
            r.error(m.file, name,
                    std::string("expected ") + kindName(kind) + ", found " + got + " on frame " + listFrames(frames));
        if (!doubled.empty())
            r.error(m.file, name,
                    "placed more than once on frame " + listFrames(doubled) + "; code finds only the first");
    };
}

// Looks for the name inside the clip that the parent is made from, and only on frame 1 of that
// clip. Frames on which the parent itself is absent add no error, so its presence needs a rule of
// its own.
Rule instanceIn(std::string parent, std::string name, Kind kind, Frames on) {
    return [parent = std::move(parent), name = std::move(name), kind, on](const ModuleView& m, Report& r) {
        if (!m.root) return;
        const int last = std::min(lastOf(*m.root, on), m.root->totalFrames);
        std::set<std::string> checked;  // each symbol the parent is made from, once
        for (int f = on.first; f <= last; ++f) {
            for (const auto& p : placedOn(*m.root, parent, f)) {
                // A parent that stays over frames 1 to 20 is looked into once. If it changes to
                // another symbol on the way, that one is looked into as well.
                if (!checked.insert(p.item->symbol).second) continue;
                const rt::SymbolDef* def = m.library->symbol(p.item->symbol);
                const std::string where = parent + "/" + name;
                // Only a clip has a timeline on which a name can be placed.
                if (!def || def->kind != rt::SymbolKind::Clip || !def->timeline) {
                    r.error(m.file, where, "\"" + parent + "\" must be a clip to hold \"" + name + "\"");
                    continue;
                }
                const auto found = placedOn(*def->timeline, name, 1);
                if (found.empty()) {
                    r.error(m.file, where,
                            std::string("missing: expected ") + kindName(kind) + " named \"" + name + "\" inside \"" +
                                parent + "\" (symbol " + def->name + ") on its frame 1");
                    continue;
                }
                const rt::SymbolDef* inner = m.library->symbol(found[0].item->symbol);
                if (inner && !matches(kind, inner->kind))
                    r.error(m.file, where,
                            std::string("expected ") + kindName(kind) + ", found " + kindName(inner->kind));
            }
        }
    };
}

// Makes one rule for each number, both ends included: the prefix "a" from 1 to 3 gives a1, a2 and
// a3. If first is greater than last, the rule checks nothing.
Rule instances(const std::string& prefix, int first, int last, Kind kind, Frames on) {
    std::vector<Rule> each;
    for (int i = first; i <= last; ++i) each.push_back(instance(prefix + std::to_string(i), kind, on));
    return [each = std::move(each)](const ModuleView& m, Report& r) {
        for (const auto& rule : each) rule(m, r);
    };
}

// Code that keeps hold of an instance needs it to last. The first frame of the range sets the
// layer and life, and every later frame must show the same pair. With (0, 4), (0, 4), (0, 5) on
// frames 1 to 3 the error names frame 3, and the rule stops there, since later frames would only
// repeat it.
Rule sameInstance(std::string name, Frames over) {
    return [name = std::move(name), over](const ModuleView& m, Report& r) {
        if (!m.root) return;
        const int last = std::min(lastOf(*m.root, over), m.root->totalFrames);
        std::optional<std::pair<int, int>> first;
        for (int f = over.first; f <= last; ++f) {
            const auto found = placedOn(*m.root, name, f);
            if (found.empty()) return;  // reported by instance()
            const std::pair<int, int> id{found[0].layer, found[0].life};
            if (!first)
                first = id;
            else if (*first != id) {
                r.error(m.file, name,
                        "placed anew on frame " + std::to_string(f) + ": it must stay one instance over " +
                            frameWord(over.first, last) + " (same layer, same symbol, no gap)");
                return;
            }
        }
    };
}

Rule frameCount(int frames) {
    return [frames](const ModuleView& m, Report& r) {
        if (m.root && m.root->totalFrames != frames)
            r.error(m.file, "/root/frames",
                    "expected " + std::to_string(frames) + " frames, found " + std::to_string(m.root->totalFrames));
    };
}

Rule minFrames(int frames) {
    return [frames](const ModuleView& m, Report& r) {
        if (m.root && m.root->totalFrames < frames)
            r.error(m.file, "/root/frames",
                    "expected at least " + std::to_string(frames) + " frames, found " +
                        std::to_string(m.root->totalFrames));
    };
}

// Every label must exist and lie on a later frame than the one before it in the list.
Rule labels(std::vector<std::string> inOrder) {
    return [inOrder = std::move(inOrder)](const ModuleView& m, Report& r) {
        if (!m.root) return;
        int previous = 0;
        std::string previousName;
        for (const auto& label : inOrder) {
            // Frame 0 means that there is no such label. It is skipped without touching the
            // previous one, so the next label is compared with the last that was found.
            const int f = m.root->labelFrame(label);
            if (f == 0) {
                r.error(m.file, "/root/labels", "missing label \"" + label + "\"");
                continue;
            }
            // Two labels on the same frame are out of order too.
            if (f <= previous)
                r.error(m.file, "/root/labels/" + label,
                        "on frame " + std::to_string(f) + ", expected after \"" + previousName + "\" (frame " +
                            std::to_string(previous) + ")");
            // Moves on even after an error: with labels on 5, 3 and 4 only the second is reported,
            // because 4 comes after 3.
            previous = f;
            previousName = label;
        }
    };
}

// The names must agree in number and order as well as in spelling.
Rule scenes(std::vector<std::string> names) {
    return [names = std::move(names)](const ModuleView& m, Report& r) {
        if (!m.root) return;
        std::vector<std::string> got;
        for (const auto& s : m.root->scenes) got.push_back(s.name);
        if (got == names) return;
        auto list = [](const std::vector<std::string>& v) {
            std::string s;
            for (const auto& n : v) s += (s.empty() ? "" : ", ") + ("\"" + n + "\"");
            return s.empty() ? std::string("none") : s;
        };
        r.error(m.file, "/root/scenes", "expected scenes " + list(names) + ", found " + list(got));
    };
}

// Asks the library and not the timeline, so it also covers symbols that are placed nowhere. It
// needs no root.
Rule symbols(std::vector<std::string> names, Kind kind) {
    return [names = std::move(names), kind](const ModuleView& m, Report& r) {
        for (const auto& n : names) {
            const rt::SymbolDef* def = m.library->symbol(n);
            if (!def)
                r.error(m.file, "/symbols/" + n, std::string("missing: expected ") + kindName(kind));
            else if (!matches(kind, def->kind))
                r.error(m.file, "/symbols/" + n,
                        std::string("expected ") + kindName(kind) + ", found " + kindName(def->kind));
        }
    };
}

Rule sounds(std::vector<std::string> names) {
    return [names = std::move(names)](const ModuleView& m, Report& r) {
        for (const auto& n : names)
            if (!m.library->sound(n)) r.error(m.file, "/sounds/" + n, "missing sound");
    };
}

// Compares the whole text exactly, spaces included, on one frame. If the name is placed twice
// there, the first one counts. A frame past the end of the timeline is passed over without an
// error.
Rule text(std::string name, std::string expected, int frame) {
    return [name = std::move(name), expected = std::move(expected), frame](const ModuleView& m, Report& r) {
        if (!m.root || frame > m.root->totalFrames) return;
        const auto found = placedOn(*m.root, name, frame);
        if (found.empty()) {
            r.error(m.file, name,
                    "missing: expected a text field reading \"" + expected + "\" on frame " + std::to_string(frame));
            return;
        }
        const rt::SymbolDef* def = m.library->symbol(found[0].item->symbol);
        if (!def || def->kind != rt::SymbolKind::Text) return;  // reported by instance()
        if (joined(def->text) != expected)
            r.error(m.file, name, "reads \"" + joined(def->text) + "\", expected \"" + expected + "\"");
    };
}

// Both ends belong to the range. A view without a module is passed over.
Rule variantIn(int first, int last) {
    return [first, last](const ModuleView& m, Report& r) {
        if (m.module && (m.module->variant < first || m.module->variant > last))
            r.error(m.file, "/variant",
                    "expected a variant in " + std::to_string(first) + ".." + std::to_string(last) + ", found " +
                        std::to_string(m.module->variant));
    };
}

bool isGameChainLesson(int lesson) {
    static constexpr std::array kChains{5, 9, 12, 17, 22, 26, 30, 34, 39};
    return std::find(kChains.begin(), kChains.end(), lesson) != kChains.end();
}

// "Menu/lession18/jy1" gives 18, and a path of any other form gives 0. The slash after the number
// is required. At most three digits are accepted, so the conversion cannot overflow.
int lessonOf(const std::string& modulePath) {
    static const std::regex re("^Menu/lession([0-9]{1,3})/.*");
    std::smatch m;
    return std::regex_match(modulePath, m, re) ? std::stoi(m[1].str()) : 0;
}

// Adding to the table may move its contracts, so a pointer from contractFor() holds only until the
// next registration.
void registerContract(Contract contract) {
    table().push_back(std::move(contract));
}

// Returns the first contract registered for the family, or null if there is none.
const Contract* contractFor(const std::string& family) {
    for (const auto& c : table())
        if (c.family == family) return &c;
    return nullptr;
}

const std::vector<Contract>& contracts() {
    return table();
}

}  // namespace check
