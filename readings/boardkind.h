#pragma once
// The four kinds of board and what tells them apart outside the
// calculators: the calendar table a board is read from (and so the form of
// its key), the application-wide board-kind marker, the screen's caption,
// its header tag and pattern prefix, and the suffix of its printed title.

#include <array>
#include <string_view>

#include "schema.h"

namespace hoshi {

enum class BoardKind { year, month, day, hour };

struct BoardKindInfo {
    BoardKind kind;
    schema::TableKind table;        // the hour board reads the day table
    std::string_view marker;        // "年", "月", "日", "時"
    std::string_view caption;       // the board screen's window caption
    std::string_view headerTag;     // between the stem-branch and the dun in the header
    std::string_view patternPrefix; // before the auspicious pattern's name ("■格:" on the day board)
    std::string_view printSuffix;   // after the reader's title on the printed report
    int periodParts;                // what names its period: 1 year, 2 + month, 3 + day, 4 + hour slot
    bool followsDun; // yang or yin by the record (day, hour); the year and month boards are always yin
    std::string_view periodWord; // the period a search of the kind finds: 年, 月, 日, 時刻
    std::string_view toolWord;   // the kind as the command-line tools write it: "year" … "hour"

    constexpr std::string_view keyForm() const { return schema::info(table).keyForm; }
    constexpr int keyLength() const { return static_cast<int>(keyForm().size()); }
    // The hour board: a day record read with an hour slot 1..12 (子 = 1).
    constexpr bool hasSlot() const { return periodParts == 4; }
    // The slots a record of its table is read with: 1..12, or 0 alone.
    constexpr int slotCount() const { return hasSlot() ? 12 : 0; }
};

inline constexpr std::array<BoardKindInfo, 4> boardKinds = {{
    {BoardKind::year, schema::TableKind::Year, "年", "奇門遁甲 年の万年暦", "  [立向年盤] ", "■格：",
     "年盤   鑑定表", 1, false, "年", "year"},
    {BoardKind::month, schema::TableKind::Month, "月", "奇門遁甲 月盤", " [立向月盤] ", "■格：",
     "月盤   鑑定表", 2, false, "月", "month"},
    {BoardKind::day, schema::TableKind::Day, "日", "Hoshikura・日盤", " [立向日盤] ", "■格:", "日盤   鑑定表",
     3, true, "日", "day"},
    {BoardKind::hour, schema::TableKind::Day, "時", "奇門遁甲・時盤", " [立向時盤] ", "■格：",
     "時盤   鑑定表", 4, true, "時刻", "hour"},
}};

constexpr const BoardKindInfo& boardKind(BoardKind kind) {
    return boardKinds[static_cast<std::size_t>(kind)];
}

// A period's parts as a board of the kind has them: those it lacks are 0.
struct PeriodParts {
    int year = 0, month = 0, day = 0, slot = 0;
};
constexpr PeriodParts periodParts(BoardKind kind, int year, int month, int day, int slot) {
    const int n = boardKind(kind).periodParts;
    return {year, n >= 2 ? month : 0, n >= 3 ? day : 0, n >= 4 ? slot : 0};
}

constexpr bool hasSlot(BoardKind kind) {
    return boardKind(kind).hasSlot();
}

// The marker of a kind: "年", "月", "日" or "時".
constexpr std::string_view boardKindMarker(BoardKind kind) {
    return boardKind(kind).marker;
}

} // namespace hoshi
