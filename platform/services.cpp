/*
 * Keeps one shared Platform, built on first call with null pointers.
 */
#include "platform/services.h"

namespace kelvoro {

Platform& platform()
{
    static Platform services;
    return services;
}

} // namespace kelvoro
