#include "runtime/core/text_field.h"

namespace rt {

std::string TextField::text() const {
    std::string out;
    for (const auto& r : runs_) out += r.text;
    return out;
}

void TextField::setText(std::string t) {
    runs_.clear();
    runs_.push_back({std::move(t), style_});
    changed();
}

}  // namespace rt
