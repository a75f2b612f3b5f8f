#include "app/window/heap_policy.h"

#include <malloc.h>

namespace durnhollow {

void use_lean_heap() {
    // A setting, not a condition: should the C library refuse it, the
    // window works as before, on more memory.
    mallopt(M_ARENA_MAX, 1);
}

}  // namespace durnhollow
