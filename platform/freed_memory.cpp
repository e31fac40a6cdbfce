/*
 * Asks glibc to hand back free memory; elsewhere it does nothing.
 */
#include "platform/freed_memory.h"

#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace kelvoro {

void returnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace kelvoro
