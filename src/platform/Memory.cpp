#include "platform/Memory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void reclaimMemory() {
#if defined(__GLIBC__)
  // Beyond the top of the heap, which free() trims itself: the free pages between blocks still in use.
  malloc_trim(0);
#endif
}

}  // namespace platform
