#pragma once
// The sounds that a layout has one object start: a clip on its frames, a button in its states.
#include <map>
#include <memory>
#include <string>

namespace rt {

class DisplayObject;
class Library;
class SoundChannel;

class LayoutSounds {
public:
    // Ends the copy that `source` started earlier, if that still plays. The play belongs to the source's module.
    // Off the stage nothing sounds.
    void start(DisplayObject& source, const Library& library, const std::string& name);

private:
    std::map<std::string, std::weak_ptr<SoundChannel>> plays_;
};

}  // namespace rt
