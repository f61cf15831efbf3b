#pragma once
// The explanation lines of the inauspicious patterns (凶格), one per text
// slot of the detector, in slot order (engine/patterns.h lays the slots
// out). Each line is "■" + the pattern's label (from its rule) + colon +
// explanation; the ten 年格 lines have a half-width ":", all others a
// full-width "：".

#include <array>
#include <string_view>

#include "kyokaku.h"

namespace hoshi {

// The texts, slot 1 at index 0.
const std::array<std::string_view, Tkyokaku::textCount>& patternTexts();

// Stores the texts in the detector's slots. Start-up calls it once, right
// after creating the detector and before handing it to the calculators.
void assignPatternTexts(Tkyokaku& kyokaku);

} // namespace hoshi
