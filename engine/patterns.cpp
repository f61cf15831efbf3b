/*
 * Checks at compile time that the pattern tables agree with the enums that index them, and
 * implements the two lookups that are not constexpr. patternAt inverts slotOf by subtracting group
 * sizes in table order. patternLabel takes single and board labels from their rule tables and
 * builds every other label from the group's family name.
 */
#include "patterns.h"

namespace hoshi {

// groupInfo indexes groups by a PatternGroup's value, so group g must sit at index g.
static_assert(
    [] {
        for (std::size_t g = 0; g < patterns::groups.size(); ++g)
            if (static_cast<std::size_t>(patterns::groups[g].group) != g) return false;
        return true;
    }(),
    "the group table is in the order of PatternGroup");
// patternLabel reads row k − 1 for code k, so each rule table must list its patterns in code
// order.
static_assert(
    [] {
        for (std::size_t k = 0; k < patterns::singleRules.size(); ++k)
            if (code(patterns::singleRules[k].pattern) != static_cast<int>(k) + 1) return false;
        for (std::size_t k = 0; k < patterns::boardRules.size(); ++k)
            if (code(patterns::boardRules[k].pattern) != static_cast<int>(k) + 1) return false;
        return true;
    }(),
    "rule k of a table is the pattern of code k");

PatternId patternAt(int slot) {
    checkRange(slot, 1, patternTextCount, Field::patternTextSlot);
    // For slot 20: 20 exceeds the single group's 14, leaving 6, which fits the board group's 19,
    // so the result is board member 6, 六儀撃刑（己）.
    int member = slot;
    for (const auto& info : patterns::groups) {
        if (member <= info.size) return {info.group, member};
        member -= info.size;
    }
    return {}; // not reached
}

namespace {

// "天蓬と休門", "戊と辛": the names of a pair's two members.
template <std::size_t N, std::size_t M>
std::string pairLabel(const patterns::Pair& pair, const std::array<std::string_view, N>& first,
                      const std::array<std::string_view, M>& second) {
    return std::string(first[static_cast<std::size_t>(pair.a)]) + "と" +
           std::string(second[static_cast<std::size_t>(pair.b)]);
}

} // namespace

std::string patternLabel(PatternId id) {
    const auto& info = groupInfo(id.group);
    checkRange(id.member, 1, info.size, Field::patternMember);
    const auto k = static_cast<std::size_t>(id.member);
    const std::string family(info.name);
    switch (id.group) {
    case PatternGroup::single:
        return std::string(patterns::singleRules[k - 1].label);
    case PatternGroup::board:
        return std::string(patterns::boardRules[k - 1].label);
    case PatternGroup::nenkaku:
    case PatternGroup::hikan:
    case PatternGroup::fukugin:
        return std::string(kanName[k]) + "の" + family;
    case PatternGroup::fukuginSei:
        return pairLabel(patterns::fukuginSeiPairs[k - 1], seiName, monName) + "の" + family;
    case PatternGroup::hangin:
        // Hangin row 1 is (戊, 辛), which reads as 戊と辛 followed by の反吟; the two sei groups name a
        // star and then a gate.
        return pairLabel(patterns::hanginPairs[k - 1], kanName, kanName) + "の" + family;
    case PatternGroup::hanginSei:
        return pairLabel(patterns::hanginSeiPairs[k - 1], seiName, monName) + "の" + family;
    }
    return family; // not reached
}

} // namespace hoshi
