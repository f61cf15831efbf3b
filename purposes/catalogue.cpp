/*
 * Holds the fixed table of eleven purposes as constexpr arrays: the Kitikaku sets a qualifying
 * palace must carry, the control names of each kind of search, each purpose's searches from top to
 * bottom, and the purposes in screen order. Every span and string_view points into these static
 * arrays, so the returned Purpose and PurposeSearchDef references stay valid for the whole run.
 * The functions below only look entries up or build texts from BoardKind's words.
 */
#include "catalogue.h"

#include <array>
#include <string>

#include "boardkind.h"
#include "errors.h"
#include "text.h"

namespace hoshi {

namespace {

using K = Kitikaku;

// Sets may be shared: 勝利's day search reuses the 商談 set, and only 縁づくり pairs a male set with a
// female one.
constexpr std::array kekkonSet = {K::otuKiTokusi, K::titon, K::ryuton, K::koton, K::futon};
constexpr std::array enMaleSet = {K::seiryuHensyu, K::hityoTetuketu, K::heiKiSyoden, K::tenton, K::sinton};
constexpr std::array enFemaleSet = {K::teiKiSyoden, K::gyokujoSyumon, K::jinton, K::titon, K::kiton};
constexpr std::array ninsinSet = {K::ryuton, K::koton, K::futon, K::unton};
constexpr std::array sikenSet = {K::otuKiTokusi, K::gyokujoSyumon, K::jinton, K::kiton};
constexpr std::array syodanSet = {K::seiryuHensyu, K::hityoTetuketu, K::heiKiTokusi,
                                  K::heiKiSyoden,  K::tenton,        K::sinton};
constexpr std::array homonSet = {K::teiKiTokusi, K::jinton, K::kiton};
constexpr std::array wagouSet = {K::teiKiTokusi, K::teiKiSyoden, K::gyokujoSyumon, K::jinton, K::kiton};
constexpr std::array ryokoSet = {K::otuKiTokusi, K::otuKiSyoden, K::titon, K::ryuton,
                                 K::koton,       K::futon,       K::unton};

// The month, hour and day searches share the 前 and 次 names preb2/nextb2, and hour and day also
// share their start and heading names. 旅行's two searches spell out their own names inline.
constexpr SearchControls yearControls{"nenserch", "preb", "nextb", "ylbl", "ykitilbl", "ykiti"};
constexpr SearchControls monthControls{"tukiserch", "preb2", "nextb2", "tukilbl", "mkitilbl", "tukikiti"};
constexpr SearchControls hourControls{"jiserch", "preb2", "nextb2", "jilbl", "jihoui", "jikiti"};
constexpr SearchControls dayControls{"jiserch", "preb2", "nextb2", "daylbl", "jihoui", "daykiti"};

constexpr std::array kekkonSearches = {PurposeSearchDef{BoardKind::year, yearControls, kekkonSet, {}},
                                       PurposeSearchDef{BoardKind::month, monthControls, kekkonSet, {}}};
constexpr std::array endukuriSearches = {
    PurposeSearchDef{BoardKind::month, monthControls, enMaleSet, enFemaleSet}};
constexpr std::array ninsinSearches = {PurposeSearchDef{BoardKind::month, monthControls, ninsinSet, {}}};
constexpr std::array sikenSearches = {PurposeSearchDef{BoardKind::hour, hourControls, sikenSet, {}}};
constexpr std::array syodanSearches = {PurposeSearchDef{BoardKind::hour, hourControls, syodanSet, {}}};
constexpr std::array homonSearches = {PurposeSearchDef{BoardKind::hour, hourControls, homonSet, {}}};
constexpr std::array syoriSearches = {PurposeSearchDef{BoardKind::day, dayControls, syodanSet, {}}};
constexpr std::array wagouSearches = {PurposeSearchDef{BoardKind::day, dayControls, wagouSet, {}}};
constexpr std::array ryokoSearches = {
    PurposeSearchDef{
        BoardKind::month, {"tukiserch", "preb", "nextb", "tukilbl", "Label3", "tukikiti"}, ryokoSet, {}},
    PurposeSearchDef{
        BoardKind::day, {"dayserch", "preb2", "nextb2", "daylbl", "jihoui", "daykiti"}, ryokoSet, {}}};
// 引越し and マイホーム pass empty sets, so their searches accept a palace by its mark alone.
constexpr std::array hikkosiSearches = {PurposeSearchDef{BoardKind::year, yearControls, {}, {}}};
constexpr std::array myhomeSearches = {PurposeSearchDef{BoardKind::year, yearControls, {}, {}},
                                       PurposeSearchDef{BoardKind::month, monthControls, {}, {}}};

// The order here is the order purposes() returns, and the order the planner uses to number its
// purpose items.
constexpr std::array<Purpose, 11> catalogue = {{
    {"kekkon", "Tkekkonmenu", "結婚式", "結婚式", "kekkon", "結婚式に良い日", kekkonSearches},
    {"endukuri", "Tendukurimenu", "縁作り（見合･商談）", "縁づくり", "enzukuri",
     "見合い商談などの縁作りに良い時期", endukuriSearches},
    {"ninsin", "Tninsinmenu", "妊娠と安産", "妊娠と安産", "anzan", "妊娠と安産の方位", ninsinSearches},
    {"siken", "Tsikenmenu", "試験･面接", "試験･面接", "siken", "試験合格の日時", sikenSearches},
    {"syodan", "Tsyodanmenu", "商談･会議", "商談･会議", "syodan", "商談、重要会議の日時", syodanSearches},
    {"homon", "Thomonmenu", "訪問", "効果的訪問", "homon", "効果のある訪問", homonSearches},
    {"syori", "Tsyorimenu", "勝利", "戦いに勝利", "katu", "敵を破り争いに勝つ日時", syoriSearches},
    {"wagou", "Twagoumenu", "和合", "敵と和合", "wagou", "敵やライバルと和合する", wagouSearches},
    {"ryoko", "Tryokomenu", "旅行", "旅行", "ryokou", "旅行に良い時期と方位", ryokoSearches},
    {"hikkosi", "Thikkosimenu", "引越し", "引越し･転勤", "hikkosi", "引越しに良い時期と方位",
     hikkosiSearches},
    {"myhome", "Tmyhomemenu", "マイホーム･社屋", "ﾏｲﾎｰﾑ.社屋の建築", "kentiku",
     "マイホーム・社屋の建築の日時", myhomeSearches},
}};

} // namespace

std::span<const Purpose> purposes() {
    return catalogue;
}

// Compares exactly against the short name or the window caption and returns the first hit in
// catalogue order.
const Purpose* findPurpose(std::string_view nameOrCaption) {
    for (const Purpose& p : catalogue)
        if (p.name == nameOrCaption || p.caption == nameOrCaption) return &p;
    return nullptr;
}

// Returns the first search whose kind's tool word matches. Otherwise the offered words, joined
// with ", " in search order, go into the error, e.g. "year, month" for 結婚式.
const PurposeSearchDef& searchOfKind(const Purpose& p, std::string_view kindWord) {
    std::string offered;
    for (const PurposeSearchDef& s : p.searches) {
        const std::string_view word = boardKind(s.kind).toolWord;
        if (word == kindWord) return s;
        offered += (offered.empty() ? "" : ", ") + std::string(word);
    }
    throw Error(std::string(p.caption) + "（" + std::string(p.name) + "）は盤" + quoteValue(kindWord) +
                "では探せません（" + offered + " のどれか）。");
}

// Built from the kind's period word: 年 gives 良い年検索開始.
std::string startCaption(BoardKind kind) {
    return "良い" + std::string(boardKind(kind).periodWord) + "検索開始";
}

std::string_view periodPlaceholder(BoardKind kind) {
    return boardKind(kind).periodWord;
}

} // namespace hoshi
