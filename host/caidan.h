#pragma once
// The activity menu `caidan` of a menu lesson: activity clips `a1` to `a5`
// and the back button to the lesson list.
#include <cstdint>

#include "runtime/core/events.h"
#include "runtime/core/module_script.h"

namespace course {

class Caidan : public rt::ModuleScript {
public:
    static constexpr std::int32_t kActivities = 5;

    void attach() override;
    void aFun(rt::Event& e);
    void backF(rt::Event& e);

    std::int32_t i = 0;
    std::int32_t neirongIndex = 0;  // the activity clicked last
};

}  // namespace course
