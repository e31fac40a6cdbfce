// The layouts a player can choose from: the system's, less those the game cannot draw.
#pragma once

#include "platform/glyph_coverage.h"
#include "platform/layout_registry.h"
#include "platform/system_layouts.h"

#include <vector>

namespace kelvoro {

// In the registry's order, each on its usual shape. It compiles every listed layout (about 1.5 s
// for xkb-data's 578 on this machine), so a chooser asks for it once; `layouts` keeps them.
std::vector<ListedLayout> usableLayouts(SystemLayouts& layouts, const GlyphCoverage& glyphs);

} // namespace kelvoro
