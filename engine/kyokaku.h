#pragma once
// Tkyokaku: the one pattern detector all four board calculators share. It
// holds the flags of the inauspicious patterns (凶格) of the board computed
// last, their explanation texts (assigned once at start-up), and the list of
// lines for one palace that makeList builds. The patterns, their rule tables
// and the layout of the text slots are those of patterns.h.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "patterns.h"

namespace hoshi {

class Tkyokaku {
public:
    static constexpr int singleCount = groupSize(PatternGroup::single);
    static constexpr int boardCount = groupSize(PatternGroup::board);
    static constexpr int textCount = patternTextCount;
    static constexpr int listSize = 30;

    using Flag = std::uint8_t;
    template <int N> using PerPalace = std::array<std::array<Flag, N + 1>, 10>; // [palace][k]

    template <PatternGroup G> using Texts = std::array<std::string, groupSize(G) + 1>; // [member]

    // Single patterns: kakuFlag[code(SinglePattern)][palace 1..9].
    std::array<std::array<Flag, 10>, singleCount + 1> kakuFlag{};
    Texts<PatternGroup::single> kakuText;
    // Board patterns: banFlag[code(BoardPattern)].
    std::array<Flag, boardCount + 1> banFlag{};
    Texts<PatternGroup::board> banText;
    // The other groups, flags [palace 1..9][member], texts [member].
    PerPalace<groupSize(PatternGroup::nenkaku)> nenkakuFlag{};
    Texts<PatternGroup::nenkaku> nenkakuText;
    PerPalace<groupSize(PatternGroup::hikan)> hikanFlag{};
    Texts<PatternGroup::hikan> hikanText;
    PerPalace<groupSize(PatternGroup::fukugin)> fukuginFlag{};
    Texts<PatternGroup::fukugin> fukuginText;
    PerPalace<groupSize(PatternGroup::fukuginSei)> fukuginSeiFlag{};
    Texts<PatternGroup::fukuginSei> fukuginSeiText;
    PerPalace<groupSize(PatternGroup::hangin)> hanginFlag{};
    Texts<PatternGroup::hangin> hanginText;
    PerPalace<groupSize(PatternGroup::hanginSei)> hanginSeiFlag{};
    Texts<PatternGroup::hanginSei> hanginSeiText;

    // The lines of the palace last given to makeList: kakuList[1..kakuCount].
    std::array<std::string, listSize + 1> kakuList;
    int kakuCount = 0;

    // Stores the texts in slot order. The rules never change them.
    void assignTexts(std::span<const std::string_view, textCount> texts);
    // Text of slot 1..textCount (OutOfRangeError outside).
    const std::string& text(int slot) const;
    // Text of a pattern (OutOfRangeError for a member outside its group).
    const std::string& text(PatternId id) const;

    // Whether a pattern holds at palace p 1..9 on the board computed last (a
    // board pattern holds at every palace or none). OutOfRangeError for a
    // member outside its group or p outside 1..9.
    bool holds(PatternId id, PalaceNo p) const;
    bool holds(SinglePattern s, PalaceNo p) const { return holds(pattern(s), p); }
    bool holds(BoardPattern b) const { return banFlag[static_cast<std::size_t>(code(b))] != 0; }

    // Rebuilds kakuList/kakuCount for palace p from the flags as they stand:
    // the text of every pattern that holds there, in slot order.
    // OutOfRangeError for p outside 1..9.
    void makeList(int p);

private:
    std::string& textSlot(PatternId id);
};

} // namespace hoshi
