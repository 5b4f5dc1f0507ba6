#pragma once
// Text fields, as module files write them.
#include "runtime/content/json_file.h"
#include "runtime/core/library.h"

namespace content {

rt::TextDef readText(Value field);
size_t characterCount(const rt::TextDef& text);

}  // namespace content
