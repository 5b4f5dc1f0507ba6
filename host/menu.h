#pragma once
// The lesson list `menu`: lesson buttons `a1` to `a39` and the exit button.
#include <cstdint>
#include <string>

#include "runtime/core/events.h"
#include "runtime/core/module_script.h"

namespace course {

class Menu : public rt::ModuleScript {
public:
    static constexpr std::int32_t kLessons = 39;

    void attach() override;
    void aFun(rt::Event& e);
    void exitF(rt::Event& e);

    std::int32_t i = 0;
    std::string lessionNum;  // the number part of the lesson button clicked last
};

}  // namespace course
