/*
 * Builds a new list behind the chosen name, the others keeping their order: choosing C from A, B,
 * C, D gives C, A, B, D.
 */
#include "core/recent_layouts.h"

#include <algorithm>

namespace kelvoro {

std::vector<XkbLayoutName> withRecentLayout(const std::vector<XkbLayoutName>& recent, const XkbLayoutName& chosen)
{
    std::vector<XkbLayoutName> newest{chosen};
    for (const XkbLayoutName& name : recent)
        if (newest.size() < recentLayoutCount && std::find(newest.begin(), newest.end(), name) == newest.end())
            newest.push_back(name);
    return newest;
}

} // namespace kelvoro
