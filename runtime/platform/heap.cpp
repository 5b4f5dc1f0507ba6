#include "runtime/platform/heap.h"

#include <malloc.h>

namespace platform {

void keepHeapSmall() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 2 << 20;  // above what drawing one frame takes and gives back
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kLargeBlock);
    mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace platform
