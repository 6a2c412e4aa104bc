#include "platform/Memory.h"

#include <malloc.h>

namespace memory {

void returnLargeBuffersToTheSystem()
{
    // glibc maps a block of 128 KiB or more on its own and unmaps it when it
    // is freed, but after the first such free it raises that limit to the
    // block's size. A closed window's surface would then make every later
    // surface of its size come from the heap, which keeps the memory: each
    // window's first opening held about a screenful (8 MB at 1920 × 1080)
    // for good. A fixed limit keeps large blocks mapped.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

} // namespace memory
