#pragma once

namespace platform {

// Has the allocator give large blocks back to the system as they are freed. Left alone it keeps as much as the
// largest it has seen, which here is an image of the whole screen, and does so for each thread. Call before any
// thread starts.
void keepHeapSmall();

}  // namespace platform
