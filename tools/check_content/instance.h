#pragma once
// An object of a built page, as the rules look at it. All places are in stage coordinates.
#include <string>
#include <vector>

#include "runtime/core/display_object.h"

namespace check {

using Strings = std::vector<std::string>;

class Instance {
public:
    explicit Instance(rt::DisplayObject& object);

    rt::DisplayObject& object() const { return *object_; }
    // Its names from the module's root ("a3/txt"), or else its symbol and place; for messages.
    const std::string& path() const { return path_; }
    const std::string& symbol() const { return object_->symbolName(); }
    bool operator==(const Instance& other) const { return object_ == other.object_; }

    // The instance at a path of names inside this one. A missing one is reported, and ends the contract.
    Instance get(const std::string& path) const;
    bool has(const std::string& path) const;
    // Whether the other is this one or lies inside it.
    bool holds(const rt::DisplayObject& other) const { return object_->holds(other); }

    rt::Point origin() const { return object_->localToGlobal({}); }
    // The bounding box that course code tests: hidden parts count.
    rt::Rect box() const { return object_->boundsIn(nullptr); }
    // Neither it nor anything around it is hidden, wholly transparent or a mask.
    bool shown() const;

    // What this text field reads, shown or not.
    std::string text() const;
    // The texts and pictures (file names without folder and extension) that show in it now, bottom to top.
    Strings texts() const;
    Strings pictures() const;
    // The sounds (file names likewise: "ma3") that it can start, on any frame or in any button state, sorted.
    Strings sounds() const;

private:
    rt::ObjectPtr object_;
    std::string path_;
};

using Instances = std::vector<Instance>;

// Ends a contract that cannot go on; the checker reports it like any other error.
struct Violation : std::runtime_error {
    Violation(std::string place, const std::string& what) : std::runtime_error(what), where(std::move(place)) {}
    std::string where;
};

}  // namespace check
