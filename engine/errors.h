#pragma once
// The two error kinds a user can see, and the fields their texts name. Both
// kinds carry a readable text that names the field as a reader knows it and
// quotes the rejected value; screens catch them at the event handler and
// show the text in the application's standard error box.

#include <stdexcept>
#include <string>
#include <string_view>

namespace hoshi {

class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should have been a number was not (a year, a month, a ju...).
class ConversionError : public Error {
public:
    using Error::Error;
};

// A number outside its declared range, or a name outside its table.
class OutOfRangeError : public Error {
public:
    using Error::Error;
};

// Every value an error can name. fieldName gives the name a reader sees.
enum class Field {
    year,             // 年
    month,            // 月
    day,              // 日
    monthAndDay,      // 月日
    hourSlot,         // 時刻（1..12、子の刻が1）: the hour, its slot and its index are one thing
    ju,               // 局
    stem,             // 干
    branch,           // 支
    kansi,            // 干支
    yearStem,         // 年干
    monthStem,        // 月干
    dayStem,          // 日干
    yearBranch,       // 年支
    monthBranch,      // 月支
    dayBranch,        // 日支
    heavenStem,       // 天盤の干
    earthStem,        // 地盤の干
    star,             // 九星 (天蓬 … 天英)
    gate,             // 八門
    nineStar,         // 九宮 (一白 … 九紫)
    deity,            // 八神
    nineStarCentre,   // 中央の九宮
    palace,           // 方位（宮）
    loshuNumber,      // 洛書の数
    solarTerm,        // 節気
    solarTermPalace,  // 節気の宮
    deityStartPalace, // 直符の宮
    inyou,            // 陰陽
    sangen,           // 3元
    decade,           // 旬
    sexagenaryNumber, // 六十干支の番号
    patternCode,      // 吉格の番号
    patternTextSlot,  // 凶格の文章の番号
    patternMember,    // 凶格の番号
    patternListLine,  // 凶格の行
    responseBoard,    // 応期盤の番号
    timeBarPosition,  // 時刻バーの位置
    record,           // レコード
    recordField,      // レコードの項目
    millimetre,       // ミリ
    utcOffsetMinutes, // UTC との時差（分）
};

// The name a reader sees: Field::ju → "局".
std::string fieldName(Field f);

// Throws OutOfRangeError in the reader's words: "局「10」は範囲外です（1～9）。"
[[noreturn]] void throwOutOfRange(long long v, long long lo, long long hi, Field f);

// Throws OutOfRangeError unless lo <= v <= hi.
inline void checkRange(long long v, long long lo, long long hi, Field f) {
    if (v < lo || v > hi) [[unlikely]]
        throwOutOfRange(v, lo, hi, f);
}

} // namespace hoshi
