#pragma once
// A module family for runtime tests: the test hands in what frame 1 wires.
#include <functional>
#include <string>

#include "runtime/core/module_script.h"
#include "runtime/core/stage.h"
#include "runtime/testing/player.h"

namespace probe {

class ProbeScript : public rt::ModuleScript {
public:
    void attach() override;
    using rt::ModuleScript::get;
    using rt::ModuleScript::key;
    using rt::ModuleScript::playSound;
    using rt::ModuleScript::stage;
    // Adds a click counter under `name` to the target.
    void count(rt::DisplayObject& target, rt::EventType type, const char* name, int& counter) {
        target.addEventListener(type, key(name), [&counter](rt::Event&) { ++counter; });
    }
};

// Runs for every probe module as it is attached; tests set it.
std::function<void(ProbeScript&)>& onAttach();
void registerFamily();

inline std::string fixtures() {
    return PINYIN_RUNTIME_FIXTURES;
}

}  // namespace probe
