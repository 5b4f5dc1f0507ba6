#pragma once
// A module family for runtime tests, whose code the test hands in, and a fixture that runs it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "runtime/core/module_script.h"
#include "runtime/testing/player.h"

namespace probe {

class ProbeScript : public rt::ModuleScript {
public:
    using Hook = std::function<void(ProbeScript&)>;

    explicit ProbeScript(const Hook& onAttach) : onAttach_(onAttach) {}
    void attach() override {
        if (onAttach_) onAttach_(*this);
    }

    using ModuleScript::on;
    using ModuleScript::onFrame;
    auto playSound(const std::string& name) { return stage().mixer().play(root().library().sound(name), this); }
    // Handlers to wire: they run what the test put in their place.
    void firstF() { first(); }
    void secondF() { second(); }
    std::function<void()> first, second;

private:
    const Hook& onAttach_;
};

inline std::string fixtures() {
    return PINYIN_RUNTIME_FIXTURES;
}

class ProbeTest : public ::testing::Test {
protected:
    ProbeScript::Hook onAttach;  // runs for every probe module
    testing_player::Player player{fixtures(), families()};

private:
    rt::FamilyTable families() {
        rt::FamilyTable table;
        table.add("probe", [this](const rt::ModuleInfo&) { return std::make_unique<ProbeScript>(onAttach); });
        return table;
    }
};

}  // namespace probe
