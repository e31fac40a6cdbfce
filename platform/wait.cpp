#include "platform/wait.h"

#include "platform/services.h"

namespace kelvoro {

void wait(int16_t msecond)
{
    if (msecond <= 0)
        return;
    Clock& clock = *platform().clock;
    const uint32_t start = clock.tickCount();
    const uint32_t length = static_cast<uint32_t>(msecond);
    // The unsigned difference survives a wrap of the tick count.
    for (uint32_t passed = 0; passed < length; passed = clock.tickCount() - start)
        clock.sleep(length - passed);
}

} // namespace kelvoro
