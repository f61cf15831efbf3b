/*
 * Turns each Field into the name a reader sees and builds the out-of-range message around it. The
 * names table is indexed directly by a Field's underlying value, and a compile-time check keeps
 * that index valid, so a lookup needs no search.
 */
#include "errors.h"

#include <array>
#include <utility>

namespace hoshi {

namespace {

// The name a reader sees of each field, in the order of Field.
constexpr std::array<std::pair<Field, std::string_view>, 41> names = {{
    {Field::year, "年"},
    {Field::month, "月"},
    {Field::day, "日"},
    {Field::monthAndDay, "月日"},
    {Field::hourSlot, "時刻（1..12、子の刻が1）"},
    {Field::ju, "局"},
    {Field::stem, "干"},
    {Field::branch, "支"},
    {Field::kansi, "干支"},
    {Field::yearStem, "年干"},
    {Field::monthStem, "月干"},
    {Field::dayStem, "日干"},
    {Field::yearBranch, "年支"},
    {Field::monthBranch, "月支"},
    {Field::dayBranch, "日支"},
    {Field::heavenStem, "天盤の干"},
    {Field::earthStem, "地盤の干"},
    {Field::star, "九星"},
    {Field::gate, "八門"},
    {Field::nineStar, "九宮"},
    {Field::deity, "八神"},
    {Field::nineStarCentre, "中央の九宮"},
    {Field::palace, "方位（宮）"},
    {Field::loshuNumber, "洛書の数"},
    {Field::solarTerm, "節気"},
    {Field::solarTermPalace, "節気の宮"},
    {Field::deityStartPalace, "直符の宮"},
    {Field::inyou, "陰陽"},
    {Field::sangen, "3元"},
    {Field::decade, "旬"},
    {Field::sexagenaryNumber, "六十干支の番号"},
    {Field::patternCode, "吉格の番号"},
    {Field::patternTextSlot, "凶格の文章の番号"},
    {Field::patternMember, "凶格の番号"},
    {Field::patternListLine, "凶格の行"},
    {Field::responseBoard, "応期盤の番号"},
    {Field::timeBarPosition, "時刻バーの位置"},
    {Field::record, "レコード"},
    {Field::recordField, "レコードの項目"},
    {Field::millimetre, "ミリ"},
    {Field::utcOffsetMinutes, "UTC との時差（分）"},
}};
// Fails the build unless entry i holds the Field whose value is i and the last entry is
// utcOffsetMinutes; a Field inserted into the enum without its own entry here shifts the order and
// trips this check.
static_assert(
    [] {
        for (std::size_t i = 0; i < names.size(); ++i)
            if (static_cast<std::size_t>(names[i].first) != i) return false;
        return names.back().first == Field::utcOffsetMinutes;
    }(),
    "one name per Field, in its order");

} // namespace

std::string fieldName(Field f) {
    // A direct index, valid by the check above; the view is copied into an owned string.
    return std::string(names[static_cast<std::size_t>(f)].second);
}

void throwOutOfRange(long long v, long long lo, long long hi, Field f) {
    // For example, checkRange(13, 1, 12, Field::month) ends here with 月「13」は範囲外です（1～12）。
    throw OutOfRangeError(fieldName(f) + "「" + std::to_string(v) + "」は範囲外です（" + std::to_string(lo) +
                          "～" + std::to_string(hi) + "）。");
}

} // namespace hoshi
