/*
 * Turns the calendar's stored texts into numbers and indexes and words the messages that refuse
 * them: keys are checked field by field, record fields are parsed by lookups in the vocabulary
 * name tables, and hour slots become start hours and labels. Parsers throw ConversionError or
 * OutOfRangeError, while the fault checks return a RecordFault so the caller decides what to do
 * with it.
 */
#include "calendartext.h"

#include "errors.h"
#include "text.h"

namespace hoshi {

int integerValue(std::string_view text, Field what) {
    std::size_t i = 0;
    bool negative = false;
    // The sign is consumed only as the first character, so ok is false for an empty text or a lone
    // sign.
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) negative = text[i++] == '-';
    bool ok = i < text.size();
    long long v = 0;
    for (; ok && i < text.size(); ++i) {
        // The bound is checked before multiplying, so v stops at nine digits and the int cast
        // cannot overflow; a tenth digit fails the check.
        ok = text[i] >= '0' && text[i] <= '9' && v < 100'000'000;
        v = v * 10 + (text[i] - '0');
    }
    if (!ok) throw ConversionError(fieldName(what) + quoteValue(text) + "は数字ではありません。");
    return static_cast<int>(negative ? -v : v);
}

// An empty text yields 0, not -1.
int digitsValue(std::string_view text) {
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<RecordFault> keyFault(schema::TableKind table, std::string_view key) {
    const std::string field(schema::info(table).fields[0]);
    const std::string form(schema::info(table).keyForm);
    using enum RecordFault::Kind;
    if (!schema::hasKeyForm(table, key))
        return RecordFault{Form,
                           field + quoteValue(key) + "は " + form + " の形（半角数字）で入力してください。"};
    // The fixed offsets (year 0..3, month 5..6, day 8..9) rely on hasKeyForm having passed.
    const int y = digitsValue(key.substr(0, 4));
    if (y < firstCalendarYear)
        return RecordFault{Range, field + quoteValue(key) + "の年は " + std::to_string(firstCalendarYear) +
                                      " 年以降で入力してください。"};
    // A year key has no month, so the checks stop here; month keys skip the day check below.
    if (table == schema::TableKind::Year) return std::nullopt;
    const int m = digitsValue(key.substr(5, 2));
    if (m < 1 || m > 12)
        return RecordFault{Range, field + quoteValue(key) + "の月は 01～12 で入力してください。"};
    // For example, "2001/02/29" fails because 2001 is not a leap year, so February has 28 days.
    if (table == schema::TableKind::Day && !isRealDate(y, m, digitsValue(key.substr(8, 2))))
        return RecordFault{Range, field + quoteValue(key) + "は暦にない日付です。"};
    return std::nullopt;
}

std::pair<StemNo, BranchNo> readKansi(std::string_view text) {
    const auto cs = utf8Chars(text);
    const std::string_view first = cs.size() > 0 ? cs[0] : std::string_view{};
    const std::string_view second = cs.size() > 1 ? cs[1] : std::string_view{};
    // A missing character leaves an empty view, which skips the lookup and throws like an unknown
    // one.
    const auto kan = first.empty() ? std::nullopt : findName(kanName, first, 1);
    if (!kan) throw OutOfRangeError("干支" + quoteValue(text) + "の一文字目が十干（甲～癸）ではありません。");
    const auto si = second.empty() ? std::nullopt : findName(siName, second, 1);
    if (!si)
        throw OutOfRangeError("干支" + quoteValue(text) + "の二文字目が十二支（子～亥）ではありません。");
    return {*kan, *si};
}

std::string inyouFault(std::string_view inyou) {
    return "陰陽" + quoteValue(inyou) + "は「陰」か「陽」で入力してください。";
}

int readInyou(std::string_view text) {
    const auto inyou = findName(inyouName, text);
    if (!inyou) throw OutOfRangeError(inyouFault(text));
    return *inyou;
}

int readKyoku(std::string_view text) {
    // The slice goes through integerValue, so a non-digit raises ConversionError naming ju.
    return integerValue(utf8Slice(text, 1, 1), Field::ju);
}

std::optional<RecordFault> kyokuFault(std::string_view kyoku) {
    // Accepts "5" and "5局"; rejects "", "0", "12" and "5日".
    const bool oneDigit = !kyoku.empty() && kyoku[0] >= '1' && kyoku[0] <= '9' &&
                          (kyoku.size() == 1 || kyoku.substr(1) == "局");
    if (oneDigit) return std::nullopt;
    return RecordFault{RecordFault::Kind::Form,
                       "局" + quoteValue(kyoku) +
                           "は 1～9 の数字一つ（後ろに「局」を付けてもよい）で入力してください。"};
}

std::optional<int> findSekki(std::string_view text) {
    return findName(sekkiName, text);
}

int readSekki(std::string_view text) {
    const auto sekki = findSekki(text);
    if (!sekki) throw OutOfRangeError("節気" + quoteValue(text) + "は二十四節気の名前ではありません。");
    return *sekki;
}

int readSangen(std::string_view text) {
    const auto sangen = findName(sangenName, text, 1);
    if (!sangen)
        throw OutOfRangeError("3元" + quoteValue(text) +
                              "は「上元」「中元」「下元」のいずれかで入力してください。");
    return *sangen;
}

int slotStartHour(int slot) {
    checkRange(slot, 1, 12, Field::hourSlot);
    // Slot 1 gives 23, slot 2 gives 25 % 24 = 1, and slot 12 gives 45 % 24 = 21.
    return (2 * slot + 21) % 24;
}

namespace {

int startHour(int slot) {
    return slotStartHour(slot);
}

std::string twoDigits(int v) {
    return (v < 10 ? "0" : "") + std::to_string(v);
}

} // namespace

std::string hourStart(int slot) {
    return std::string(at(jikokuName, slot, Field::hourSlot));
}

std::string hourName(int slot) {
    return std::string(at(siName, slot, Field::hourSlot)) + "の刻";
}

std::string hourMark(int slot) {
    return twoDigits(startHour(slot)) + "時";
}

std::string hourFortune(int slot) {
    // The end wraps past midnight: slot 1 gives "23-01時の運勢".
    return twoDigits(startHour(slot)) + "-" + twoDigits((startHour(slot) + 2) % 24) + "時の運勢";
}

std::string periodLabel(int year, int month, int day, int slot) {
    std::string text = std::to_string(year) + "年";
    // Zero parts are left out, so (2001, 5) gives "2001年5月".
    if (month) text += std::to_string(month) + "月";
    if (day) text += std::to_string(day) + "日";
    if (slot) text += hourStart(slot);
    return text;
}

std::string periodHeading(int year, int month, int day, int slot) {
    // The slot is not passed on, so the hour appears as its 刻 name rather than the start text
    // periodLabel would add.
    std::string text = periodLabel(year, month, day) + " ";
    if (slot) text += hourName(slot) + " ";
    return text;
}

} // namespace hoshi
