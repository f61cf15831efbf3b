#pragma once
// hoshikura-board's output: a board as a text grid or as JSON, the reading
// texts as JSON, and an error line.

#include <string>

#include "boardrun.h"
#include "moment.h"

namespace hoshi::tool {

// The board as a 3×3 grid, south at the top, then one block per direction:
// mark, stems, reading, auspicious pattern and the detector's lines.
std::string renderText(const BoardSnapshot& board);
// The board as one JSON object on one line; the pattern flags are the
// detector's, of the board computed last. The board of a moment also has
// "moment" (clock, "local": the time on that clock, standard, longitude,
// place, equationOfTime, guardMinutes) and "near" (what, at, minutes,
// seconds, neighbour or null, text).
std::string renderJson(const BoardSnapshot& board, const Tkyokaku& kyokaku,
                       const MomentBoard* moment = nullptr);
// The reading content as one JSON object: readings and marks [heaven−1][earth−1],
// patternNames (19, entry 0 ""), patternTexts (85 in slot order).
std::string textsJson();
// {"error": message} on one line.
std::string errorJson(const std::string& message);

} // namespace hoshi::tool
