#pragma once
// The inauspicious patterns (凶格) of the method: their names, the rule
// table of each, the label (the Japanese name) each rule carries, and the
// one layout of their text slots.
//
// The patterns fall into eight groups, in the order the method lists them
// and their texts are numbered:
//   single      judged per palace from the heaven and earth stems
//   board       judged once for the whole board (listed for every palace)
//   nenkaku     年格, per palace, one per own stem
//   hikan       飛干格, per palace, one per own stem
//   fukugin     伏吟 by stem, per palace, one per stem
//   fukuginSei  伏吟 by star and gate, per palace
//   hangin      反吟 by stem pair, per palace
//   hanginSei   反吟 by star and gate, per palace
// A pattern is a group and a member 1..n of it: the code of a SinglePattern
// or BoardPattern, the StemNo of a stem group, or the row 1..n of a pair
// table. The text slots run through the groups in this order, members in
// order, from slot 1; the detector stores, lists and numbers its texts by
// this layout alone.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "vocabulary.h"

namespace hoshi {

// Stems, stars, gates and deities by number, as the rule tables name them.
namespace names {
enum : int { KOU = 1, OTU, HEI, TEI, BO, KI, KOU7, SIN, JIN, KI10 };
enum : int { TENPOU = 1, TENNAI, TENCHU, TENPO, TENKIN, TENSIN, TENCHU7, TENNIN, TENEI };
enum : int { KYUMON = 1, SEIMON, SYOMON, TOMON, KEIMON, SIMON, KYOMON, KAIMON };
enum : int { TAIIN = 3, KYUTI = 7, KYUTEN = 8 };
} // namespace names

enum class PatternGroup : int { single, board, nenkaku, hikan, fukugin, fukuginSei, hangin, hanginSei };

// The single patterns, judged per palace; the code is the slot within the group.
enum class SinglePattern : int {
    nenpai = 1,     // 年悖格
    tenra,          // 天羅格
    timou,          // 地網格
    kei,            // 刑格
    sen,            // 戦格
    syou,           // 小格
    dai,            // 大格
    fukukyu,        // 伏宮格
    hikyu,          // 飛宮格
    seiryuTousou,   // 青竜逃走格
    byakkoSyoukyou, // 白虎猖狂格
    keiwakuNyuhaku, // 栄惑入白格
    suzakuToukou,   // 朱雀投江格
    touda,          // 滕蛇格
};

// The board patterns, judged once per board; the code is the slot within the group.
enum class BoardPattern : int {
    monpakuKyumon = 1,   // 門迫（休門）
    monpakuKaimon,       // 門迫（開門）
    monpakuSeimon,       // 門迫（生門）
    monpakuKeimon,       // 門迫（景門）
    gekikeiBo,           // 六儀撃刑（戊）
    gekikeiKi,           // 六儀撃刑（己）
    gekikeiKou,          // 六儀撃刑（庚）
    gekikeiSin,          // 六儀撃刑（辛）
    gekikeiJin,          // 六儀撃刑（壬）
    gekikeiKi10,         // 六儀撃刑（癸）
    nyuboOtu,            // 三奇入墓（乙）
    nyuboHei,            // 三奇入墓（丙）
    nyuboTei,            // 三奇入墓（丁）
    jikanNyuboOtuHituji, // 時干入墓 乙未
    jikanNyuboHeiInu,    // 時干入墓 丙戌
    jikanNyuboBoInu,     // 時干入墓 戊戌
    jikanNyuboSinUsi,    // 時干入墓 辛丑
    jikanNyuboJinTatu,   // 時干入墓 壬辰
    gofuguuji,           // 五不遇時
};

constexpr int code(SinglePattern p) {
    return static_cast<int>(p);
}
constexpr int code(BoardPattern p) {
    return static_cast<int>(p);
}

// One pattern: its group and its member (see above).
struct PatternId {
    PatternGroup group;
    int member;
    friend constexpr bool operator==(PatternId, PatternId) = default;
};
constexpr PatternId pattern(SinglePattern p) {
    return {PatternGroup::single, code(p)};
}
constexpr PatternId pattern(BoardPattern p) {
    return {PatternGroup::board, code(p)};
}

namespace patterns {

// What the earth stem of a single pattern must be.
enum class Earth {
    stem,            // the stem `earth`
    ownStem,         // the board's own stem
    ownOrSecondStem, // the board's own stem or its second stem
};

// A single pattern holds at a palace whose heaven stem is `heaven` and whose
// earth stem is as `earthIs` says.
struct SingleRule {
    SinglePattern pattern;
    std::string_view label;
    int heaven;
    Earth earthIs;
    int earth;
};
inline constexpr std::array<SingleRule, 14> singleRules = {{
    {SinglePattern::nenpai, "年悖格", names::HEI, Earth::ownOrSecondStem, 0},
    {SinglePattern::tenra, "天羅格", names::KI10, Earth::ownStem, 0},
    {SinglePattern::timou, "地網格", names::JIN, Earth::ownStem, 0},
    {SinglePattern::kei, "刑格", names::KOU7, Earth::stem, names::KI},
    {SinglePattern::sen, "戦格", names::KOU7, Earth::stem, names::KOU7},
    {SinglePattern::syou, "小格", names::KOU7, Earth::stem, names::JIN},
    {SinglePattern::dai, "大格", names::KOU7, Earth::stem, names::KI10},
    {SinglePattern::fukukyu, "伏宮格", names::KOU7, Earth::stem, names::KOU},
    {SinglePattern::hikyu, "飛宮格", names::KOU, Earth::stem, names::KOU7},
    {SinglePattern::seiryuTousou, "青竜逃走格", names::OTU, Earth::stem, names::SIN},
    {SinglePattern::byakkoSyoukyou, "白虎猖狂格", names::SIN, Earth::stem, names::OTU},
    {SinglePattern::keiwakuNyuhaku, "栄惑入白格", names::HEI, Earth::stem, names::KOU7},
    {SinglePattern::suzakuToukou, "朱雀投江格", names::TEI, Earth::stem, names::KI10},
    {SinglePattern::touda, "滕蛇格", names::KI10, Earth::stem, names::TEI},
}};

// What a board pattern looks at.
enum class Looks {
    gate,    // the gate `code` at `palace`
    heaven,  // the heaven stem `code` at `palace`
    ownHour, // the board's own stem `code` and branch `branch`, with its stem on the heaven plate at `palace`
    secondStem, // the second stem and the own stem form a pair of gofuguujiPairs
};
// The labels are the method's own words, as its texts print them (so the
// second 門迫 reads 貝門, and four 時干入墓 labels have a space).
struct BoardRule {
    BoardPattern pattern;
    std::string_view label;
    Looks looks;
    PalaceNo palace;
    int code;
    BranchNo branch;
};
inline constexpr std::array<BoardRule, 19> boardRules = {{
    {BoardPattern::monpakuKyumon, "門迫（休門）", Looks::gate, 2, names::KYUMON, 0},
    {BoardPattern::monpakuKaimon, "門迫（貝門）", Looks::gate, 4, names::KAIMON, 0},
    {BoardPattern::monpakuSeimon, "門迫（生門）", Looks::gate, 8, names::SEIMON, 0},
    {BoardPattern::monpakuKeimon, "門迫（景門）", Looks::gate, 6, names::KEIMON, 0},
    {BoardPattern::gekikeiBo, "六儀撃刑（戊）", Looks::heaven, 4, names::BO, 0},
    {BoardPattern::gekikeiKi, "六儀撃刑（己）", Looks::heaven, 3, names::KI, 0},
    {BoardPattern::gekikeiKou, "六儀撃刑（庚）", Looks::heaven, 7, names::KOU7, 0},
    {BoardPattern::gekikeiSin, "六儀撃刑（辛）", Looks::heaven, 2, names::SIN, 0},
    {BoardPattern::gekikeiJin, "六儀撃刑（壬）", Looks::heaven, 1, names::JIN, 0},
    {BoardPattern::gekikeiKi10, "六儀撃刑（癸）", Looks::heaven, 1, names::KI10, 0},
    {BoardPattern::nyuboOtu, "三奇入墓（乙）", Looks::heaven, 3, names::OTU, 0},
    {BoardPattern::nyuboHei, "三奇入墓（丙）", Looks::heaven, 9, names::HEI, 0},
    {BoardPattern::nyuboTei, "三奇入墓（丁）", Looks::heaven, 9, names::TEI, 0},
    {BoardPattern::jikanNyuboOtuHituji, "時干入墓（乙未のトキに乙が坤の位置）", Looks::ownHour, 3, names::OTU,
     8},
    {BoardPattern::jikanNyuboHeiInu, "時干入墓（丙戌のトキに 丙が乾の位置）", Looks::ownHour, 9, names::HEI,
     11},
    {BoardPattern::jikanNyuboBoInu, "時干入墓（戊戌のトキに 戊が乾の位置）", Looks::ownHour, 9, names::BO,
     11},
    {BoardPattern::jikanNyuboSinUsi, "時干入墓（辛丑のトキに 辛が艮の位置）", Looks::ownHour, 7, names::SIN,
     2},
    {BoardPattern::jikanNyuboJinTatu, "時干入墓（壬辰のトキに 壬が巽の位置）", Looks::ownHour, 1, names::JIN,
     5},
    {BoardPattern::gofuguuji, "五不遇時", Looks::secondStem, 0, 0, 0},
}};

// A pair of numbers: (second stem, own stem), (heaven, earth) stems, or (star, gate).
struct Pair {
    int a, b;
};
// 五不遇時: the second stem and the board's own stem.
inline constexpr std::array<Pair, 3> gofuguujiPairs = {
    {{names::KOU, names::KOU7}, {names::OTU, names::SIN}, {names::TEI, names::KI10}}};

// The pair groups, row k at index k − 1: 伏吟 and 反吟 by star and gate, 反吟 by
// stem pair (heaven, earth).
inline constexpr std::array<Pair, 8> fukuginSeiPairs = {{{names::TENPOU, names::KYUMON},
                                                         {names::TENNAI, names::SIMON},
                                                         {names::TENNIN, names::SEIMON},
                                                         {names::TENCHU, names::SYOMON},
                                                         {names::TENPO, names::TOMON},
                                                         {names::TENEI, names::KEIMON},
                                                         {names::TENCHU7, names::KYOMON},
                                                         {names::TENSIN, names::KAIMON}}};
inline constexpr std::array<Pair, 6> hanginPairs = {{{names::BO, names::SIN},
                                                     {names::KI, names::JIN},
                                                     {names::KOU7, names::KI10},
                                                     {names::SIN, names::BO},
                                                     {names::JIN, names::KI},
                                                     {names::KI10, names::KOU7}}};
inline constexpr std::array<Pair, 8> hanginSeiPairs = {{{names::TENEI, names::KYUMON},
                                                        {names::TENNAI, names::SEIMON},
                                                        {names::TENCHU7, names::SYOMON},
                                                        {names::TENSIN, names::TOMON},
                                                        {names::TENNIN, names::SIMON},
                                                        {names::TENPOU, names::KEIMON},
                                                        {names::TENCHU, names::KYOMON},
                                                        {names::TENPO, names::KAIMON}}};

// Each group in slot order: its name in the method's words (the family
// name a member's label ends with) and its number of members.
struct GroupInfo {
    PatternGroup group;
    std::string_view name;
    int size;
};
inline constexpr std::array<GroupInfo, 8> groups = {{
    {PatternGroup::single, "", static_cast<int>(singleRules.size())},
    {PatternGroup::board, "", static_cast<int>(boardRules.size())},
    {PatternGroup::nenkaku, "年格", 10},
    {PatternGroup::hikan, "飛干格", 10},
    {PatternGroup::fukugin, "伏吟", 10},
    {PatternGroup::fukuginSei, "伏吟", static_cast<int>(fukuginSeiPairs.size())},
    {PatternGroup::hangin, "反吟", static_cast<int>(hanginPairs.size())},
    {PatternGroup::hanginSei, "反吟", static_cast<int>(hanginSeiPairs.size())},
}};

} // namespace patterns

constexpr const patterns::GroupInfo& groupInfo(PatternGroup g) {
    return patterns::groups[static_cast<std::size_t>(g)];
}
constexpr int groupSize(PatternGroup g) {
    return groupInfo(g).size;
}
// The slot of member 1 of a group.
constexpr int firstSlot(PatternGroup g) {
    int slot = 1;
    for (const auto& info : patterns::groups) {
        if (info.group == g) break;
        slot += info.size;
    }
    return slot;
}
// Every group's texts, in all.
inline constexpr int patternTextCount = [] {
    int n = 0;
    for (const auto& info : patterns::groups) n += info.size;
    return n;
}();

// The slot 1..patternTextCount of a pattern.
constexpr int slotOf(PatternId id) {
    return firstSlot(id.group) + id.member - 1;
}
// The pattern of a slot 1..patternTextCount (OutOfRangeError outside).
PatternId patternAt(int slot);

// The label of a pattern as the method's texts print it: "年悖格",
// "門迫（休門）", "甲の年格", "天蓬と休門の伏吟", "戊と辛の反吟".
// OutOfRangeError for a member outside its group.
std::string patternLabel(PatternId id);

} // namespace hoshi
