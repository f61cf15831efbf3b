/*
 * Turns the words of one board command into a computed BoardSnapshot. computeBoard first refuses a
 * hyphenated date, then isByDate picks one of two paths. explicitBoard writes the typed inputs
 * into the matching calculator of `calc` and lets a BoardRun calculate it. boardByDate checks the
 * key's form, looks the record up in `calendar` and hands it to BoardRun::run. Both paths share
 * `calc`, so a month board also sets the year calculator's fields. Every bad word ends in a thrown
 * error whose message names the field and quotes the value.
 */
#include "boardargs.h"

#include <cctype>
#include <tuple>

#include "calendartext.h"
#include "decoders.h"
#include "text.h"

namespace hoshi::tool {

namespace {

// A 干支 word: the decoders' reader, then the whole word two characters and
// a pair of the sixty-cycle (the engine's check).
std::pair<StemNo, BranchNo> kansi(const std::string& word) {
    // readKansi runs before the length check, so a word it cannot read fails with the reader's own
    // message; only a word it reads that is not exactly two UTF-8 characters reaches the throw
    // below.
    const auto [kan, si] = readKansi(word);
    if (utf8Chars(word).size() != 2)
        throw OutOfRangeError(fieldName(Field::kansi) + quoteValue(word) +
                              "は干と支の二文字ではありません（例：丙寅）。");
    // requireKansi then rejects a stem and branch that do not make a pair of the sixty-cycle.
    requireKansi(kan, si);
    return {kan, si};
}

// The month stem of an explicit day board.
StemNo monthStemWord(const std::string& word) {
    // stemNumber gives 0 for a word that is none of the ten stems; that case becomes the
    // OutOfRangeError below, so the returned stem is never 0.
    const StemNo s = stemNumber(word);
    if (s == 0)
        throw OutOfRangeError(fieldName(Field::monthStem) + quoteValue(word) +
                              "は十干（甲・乙・丙・丁・戊・己・庚・辛・壬・癸）のどれかで書いてください。");
    return s;
}

// The count includes the kind word itself, so "year 2000" is two words and "hour 丙寅 8 立夏 中元" is
// five; `form` is the usage line shown on a mismatch.
void requireCount(const std::vector<std::string>& words, std::size_t n, const char* form) {
    if (words.size() != n) throw UsageError(std::string("語の数が違います。") + form);
}

// Expects a non-empty word list, as computeBoard ensures. Each branch checks the word count first,
// then writes the parsed values into its own calculator in `calc`, range-checking each number
// right after reading it, and only then builds the run that reads those fields.
BoardSnapshot explicitBoard(const std::vector<std::string>& words, Calculators& calc, const TKanMo1& kanmo) {
    // The inputs are set; the board run calculates and makes the snapshot.
    auto calculated = [&](BoardKind kind) {
        BoardRun run(kind, calc, kanmo);
        run.calculate();
        return run.snapshot();
    };
    const std::string& kind = words[0];
    if (kind == "year") {
        requireCount(words, 2, "書き方：year 年（例：year 2000）");
        Tnenban& n = calc.nenban;
        n.nen = integerValue(words[1], Field::year);
        checkRange(n.nen, 1, 9999, Field::year); // before any arithmetic on it
        n.nenKansi();
        return calculated(BoardKind::year);
    }
    if (kind == "month") {
        requireCount(words, 5, "書き方：month 年 月 干支 局（例：month 2001 2 庚寅 2）");
        Ttukiban& t = calc.tukiban;
        t.nen = integerValue(words[1], Field::year);
        checkRange(t.nen, 1, 9999, Field::year); // before any arithmetic on it
        t.tuki = integerValue(words[2], Field::month);
        checkRange(t.tuki, 1, 12, Field::month);
        // The year calculator is set to the solar year the month falls in, and its stem-branch is
        // recomputed before the month board is calculated. By the grammar this is the previous
        // year for month 1, so "month 2001 1" sets it to 2000.
        calc.nenban.nen = solarYearOfMonth(t.nen, t.tuki);
        calc.nenban.nenKansi();
        std::tie(t.kan, t.si) = kansi(words[3]);
        t.kyoku = integerValue(words[4], Field::ju);
        checkRange(t.kyoku, 1, 9, Field::ju);
        return calculated(BoardKind::month);
    }
    if (kind == "day") {
        requireCount(words, 6, "書き方：day 干支 陰陽 局 節気 月干（例：day 丙寅 陽 1 冬至 甲）");
        Tdayban& d = calc.dayban;
        std::tie(d.kan, d.si) = kansi(words[1]);
        d.inyou = readInyou(words[2]);
        d.kyoku = integerValue(words[3], Field::ju);
        checkRange(d.kyoku, 1, 9, Field::ju);
        // The day board keeps only the palace of the solar term; the hour board below keeps both
        // the term number and its palace.
        d.sekkiPalace = sekkiPalace(readSekki(words[4]));
        d.tukikan = monthStemWord(words[5]);
        return calculated(BoardKind::day);
    }
    if (kind == "hour") {
        requireCount(words, 5, "書き方：hour 日干支 時刻 節気 3元（例：hour 丙寅 8 立夏 中元）");
        Tjiban& j = calc.jiban;
        std::tie(j.nitikan, j.nitisi) = kansi(words[1]);
        j.jisi = integerValue(words[2], Field::hourSlot);
        checkRange(j.jisi, 1, 12, Field::hourSlot);
        j.sekkiNo = readSekki(words[3]);
        j.sekkiPalace = sekkiPalace(j.sekkiNo);
        j.sangen = readSangen(words[4]);
        return calculated(BoardKind::hour);
    }
    throw UsageError("盤の種類" + quoteValue(kind) +
                     "はありません（year, month, day, hour, texts のどれか）。");
}

// A key in its table's zero-padded form, e.g. "YYYY/MM/DD".
std::string requireKey(const std::string& key, schema::TableKind table, const char* kind) {
    if (!schema::hasKeyForm(table, key))
        throw UsageError(std::string(kind) + quoteValue(key) + "は " +
                         std::string(schema::info(table).keyForm) + " の形で書いてください（月と日は2桁）。");
    return key;
}

BoardSnapshot boardByDate(const std::vector<std::string>& words, Calculators& calc, const TKanMo1& kanmo,
                          RecordSource* calendar) {
    // A leading "date" is dropped, so "date day 2001/05/03" and "day 2001/05/03" become the same
    // list; a bare "date" leaves it empty.
    std::vector<std::string> w(words.begin() + (words[0] == "date" ? 1 : 0), words.end());
    if (w.empty())
        throw UsageError(
            "書き方：date year YYYY、month YYYY/MM、day YYYY/MM/DD、hour YYYY/MM/DD 時刻 のどれか。");
    struct Form {
        const char* word;
        BoardKind kind;
        std::size_t count;
        const char* usage;
        const char* keyName;
    };
    // `count` includes the kind word, which is why only the hour form, with its extra slot word,
    // has 3.
    static constexpr Form forms[] = {
        {"year", BoardKind::year, 2, "書き方：date year YYYY（例：date year 2000）", "年"},
        {"month", BoardKind::month, 2, "書き方：month YYYY/MM（例：month 2001/02）", "年月"},
        {"day", BoardKind::day, 2, "書き方：day YYYY/MM/DD（例：day 2001/05/03）", "日付"},
        {"hour", BoardKind::hour, 3, "書き方：hour YYYY/MM/DD 時刻（例：hour 2001/05/03 8、時刻は子の刻が1）",
         "日付"},
    };
    const Form* form = nullptr;
    for (const Form& f : forms)
        if (w[0] == f.word) form = &f;
    if (!form)
        throw UsageError("盤の種類" + quoteValue(w[0]) + "はありません（year, month, day, hour のどれか）。");
    requireCount(w, form->count, form->usage);
    const schema::TableKind table = boardKind(form->kind).table;
    // The key's form is checked against its table before the slot is parsed or the calendar is
    // consulted, so a bad key is a UsageError even when no calendar is open.
    const std::string key = requireKey(w[1], table, form->keyName);
    int slot = 0;
    if (hasSlot(form->kind)) {
        slot = integerValue(w[2], Field::hourSlot);
        checkRange(slot, 1, 12, Field::hourSlot);
    }
    // A missing calendar is a plain Error rather than a UsageError, since the words themselves
    // were well formed.
    if (!calendar) throw Error("暦が開かれていないため" + quoteValue(key) + "を読めません。");
    const CalendarRecord* r = calendar->find(table, key);
    const std::string fileName(schema::info(table).fileName);
    if (!r) throw RecordError(fileName + " に" + quoteValue(key) + "のレコードがありません。");
    // Any Error from decoding or calculating is rethrown as a RecordError prefixed with the
    // table's file name and the key, with the first message kept after the colon.
    try {
        return BoardRun(form->kind, calc, kanmo).run(*r, slot);
    } catch (const Error& e) {
        throw RecordError(fileName + " の" + quoteValue(key) + "：" + e.what());
    }
}

} // namespace

// "year 2000" has no slash and so is explicit, while "day 2001/05/03" and "date year 2000" are by
// date.
bool isByDate(const std::vector<std::string>& words) {
    if (!words.empty() && words[0] == "date") return true;
    return words.size() >= 2 && words[1].find('/') != std::string::npos;
}

BoardSnapshot computeBoard(const std::vector<std::string>& words, Calculators& calc, const TKanMo1& kanmo,
                           RecordSource* calendar) {
    // The loop below looks at every word after the first. A word of at least 7 bytes that starts
    // with a digit and has '-' as its fifth byte, such as "2001-05" or "2001-05-03", is refused
    // before either path runs.
    if (words.empty()) throw UsageError("盤の指定がありません（year, month, day, hour, texts のどれか）。");
    // A date written with '-' (2001-05-03) is meant as a date: say how to write it.
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i].size() >= 7 && words[i][4] == '-' &&
            std::isdigit(static_cast<unsigned char>(words[i][0])))
            throw UsageError("日付" + quoteValue(words[i]) +
                             "は YYYY/MM/DD（月は YYYY/MM）の形で書いてください。");
    // Only the second word decides the path, so a slash in any later word does not switch to the
    // calendar.
    return isByDate(words) ? boardByDate(words, calc, kanmo, calendar) : explicitBoard(words, calc, kanmo);
}

} // namespace hoshi::tool
