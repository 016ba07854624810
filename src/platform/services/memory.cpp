#include "platform/services/memory.hpp"

#include <malloc.h>

namespace platform {

void returnLargeBlocks() {
    // A fixed threshold also stops the allocator raising it after the first large block is freed.
    constexpr int kLargeBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
    mallopt(M_TRIM_THRESHOLD, kLargeBytes);
}

void returnFreedRoom() {
    malloc_trim(0);
}

}  // namespace platform
