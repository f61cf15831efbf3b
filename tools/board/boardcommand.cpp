/*
 * Parses board commands, computes the board they name and renders it as a text grid or as one-line
 * JSON. computeBoard routes the words either to explicitBoard or to boardByDate. explicitBoard
 * parses each input word into the matching calculator of `calc`, runs its keisan and packs the
 * result with makeSnapshot; boardByDate looks the key up in `calendar` and hands the record to a
 * BoardRun. renderText and renderJson read the snapshot, and renderJson also reads the pattern
 * flags of a Tkyokaku. textsJson dumps the fixed reading, mark and pattern tables, and errorJson
 * wraps a message for output.
 */
#include "boardcommand.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cctype>
#include <charconv>
#include <tuple>

#include "detailtexts.h"
#include "patterntexts.h"
#include "text.h"

namespace hoshi::tool {

// from_chars must consume the whole text. "12a" stops at 'a' and is refused, as are "", " 12",
// "+12" and any value outside int's range. "-3" parses, and the range is left to the caller's
// checkRange. `what` is the field key passed to fieldName for the message.
int parseInt(const std::string& text, const char* what) {
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || p != end)
        throw ConversionError(fieldName(what) + quoteValue(text) +
                              "は数ではありません。半角の整数で書いてください。");
    return v;
}

// A text that is not exactly two UTF-8 characters leaves both optionals empty, so it fails the
// same way as an unknown stem or branch; both names are looked up from index 1 of their tables.
std::pair<StemNo, BranchNo> parseKansi(const std::string& text) {
    auto chars = utf8Chars(text);
    std::optional<int> kan, si;
    if (chars.size() == 2) {
        kan = findName(kanName, chars[0], 1);
        si = findName(siName, chars[1], 1);
    }
    if (!kan || !si)
        throw OutOfRangeError("干支" + quoteValue(text) + "は干と支の二文字ではありません（例：丙寅）。");
    // Both characters may be valid names and still not make a pair of the sixty-cycle; isKansi
    // catches that case, which gets its own message.
    if (!isKansi(*kan, *si))
        throw OutOfRangeError(
            "干支" + quoteValue(text) +
            "は六十干支にない組み合わせです（陽の干は陽の支と、陰の干は陰の支と組みます）。");
    return {*kan, *si};
}

namespace {

// `expected` says what the field may hold, as the message shows it.
int parseName(const std::string& text, const auto& table, int from, const char* what, const char* expected) {
    // findName searches `table` from index `from` and gives no value for an unknown text, which
    // becomes the OutOfRangeError; otherwise the result is the table index itself.
    auto i = findName(table, text, from);
    if (!i)
        throw OutOfRangeError(fieldName(what) + quoteValue(text) + "は" + expected + "で書いてください。");
    return *i;
}

// The expected-value phrase shared by both solar-term fields; it names the particular characters
// that two of the terms must be written with.
constexpr char anySekki[] = "二十四節気の名前（冬至、小寒 … 大雪。處暑・驚蟄はこの字）";

// The count includes the kind word, so "day 丙寅 陽 1 冬至 甲" is six words.
void requireCount(const std::vector<std::string>& words, std::size_t n, const char* form) {
    if (words.size() != n) throw UsageError(std::string("語の数が違います。") + form);
}

// Each branch checks the word count, writes the parsed inputs into its calculator in `calc`, calls
// keisan and passes that calculator as the BoardFields it fills. The field keys given to parseInt,
// checkRange and parseName ("year", "ju", "hour slot" …) appear only in messages.
BoardSnapshot explicitBoard(const std::vector<std::string>& words, Calculators& calc, const TKanMo1& kanmo) {
    // The yin-yang value is passed separately from the fields. Year and month boards give 0, the
    // day board gives the parsed word, and the hour board gives j.inyou as it stands after keisan.
    auto snapshot = [&](BoardKind kind, const BoardFields& b, int inyou) {
        return makeSnapshot(kind, b, inyou, kanmo, calc.kyokaku, std::nullopt);
    };
    const std::string& kind = words[0];
    if (kind == "year") {
        requireCount(words, 2, "書き方：year 年（例：year 2000）");
        Tnenban& n = calc.nenban;
        n.nen = parseInt(words[1], "year");
        checkRange(n.nen, 1, 9999, "year"); // before any arithmetic on it
        n.nenKansi();
        n.keisan();
        return snapshot(BoardKind::year, n, 0);
    }
    if (kind == "month") {
        requireCount(words, 5, "書き方：month 年 月 干支 局（例：month 2001 2 庚寅 2）");
        Ttukiban& t = calc.tukiban;
        t.nen = parseInt(words[1], "year");
        checkRange(t.nen, 1, 9999, "year"); // before any arithmetic on it
        t.tuki = parseInt(words[2], "month");
        checkRange(t.tuki, 1, 12, "month");
        // The year calculator gets the solar year of the month, and its stem-branch is recomputed
        // before the month's keisan.
        calc.nenban.nen = solarYearOfMonth(t.nen, t.tuki);
        calc.nenban.nenKansi();
        std::tie(t.kan, t.si) = parseKansi(words[3]);
        t.kyoku = parseInt(words[4], "ju");
        checkRange(t.kyoku, 1, 9, "ju");
        t.keisan();
        return snapshot(BoardKind::month, t, 0);
    }
    if (kind == "day") {
        requireCount(words, 6, "書き方：day 干支 陰陽 局 節気 月干（例：day 丙寅 陽 1 冬至 甲）");
        Tdayban& d = calc.dayban;
        std::tie(d.kan, d.si) = parseKansi(words[1]);
        // The yin-yang and solar-term tables are searched from index 0, the stem and 元 tables from
        // index 1.
        d.inyou = parseName(words[2], inyouName, 0, "inyou", "「陰」か「陽」");
        d.kyoku = parseInt(words[3], "ju");
        checkRange(d.kyoku, 1, 9, "ju");
        d.sekkiPalace = sekkiPalace(parseName(words[4], sekkiName, 0, "solar term", anySekki));
        d.tukikan = parseName(words[5], kanName, 1, "month stem",
                              "十干（甲・乙・丙・丁・戊・己・庚・辛・壬・癸）のどれか");
        d.keisan();
        return snapshot(BoardKind::day, d, d.inyou);
    }
    if (kind == "hour") {
        requireCount(words, 5, "書き方：hour 日干支 時刻 節気 3元（例：hour 丙寅 8 立夏 中元）");
        Tjiban& j = calc.jiban;
        std::tie(j.nitikan, j.nitisi) = parseKansi(words[1]);
        j.jisi = parseInt(words[2], "hour slot");
        checkRange(j.jisi, 1, 12, "hour slot");
        j.sekkiNo = parseName(words[3], sekkiName, 0, "solar term", anySekki);
        j.sekkiPalace = sekkiPalace(j.sekkiNo);
        j.sangen = parseName(words[4], sangenName, 1, "元", "上元・中元・下元のどれか");
        j.keisan();
        // No input word sets j.inyou, so it is read only after j.keisan() has run.
        return snapshot(BoardKind::hour, j, j.inyou);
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
    // A leading "date" is dropped, so both by-date spellings give the same list; a bare "date"
    // leaves it empty.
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
    // The key's form is checked before the slot or the calendar, so a malformed key is a
    // UsageError even with no calendar open.
    const std::string key = requireKey(w[1], table, form->keyName);
    int slot = 0;
    // Only the hour form reads a slot; every other kind passes 0 to run.
    if (form->kind == BoardKind::hour) {
        slot = parseInt(w[2], "hour slot");
        checkRange(slot, 1, 12, "hour slot");
    }
    if (!calendar) throw Error("暦が開かれていないため" + quoteValue(key) + "を読めません。");
    const CalendarRecord* r = calendar->find(table, key);
    const std::string fileName(schema::info(table).fileName);
    if (!r) throw RecordError(fileName + " に" + quoteValue(key) + "のレコードがありません。");
    // Any Error from the run is rethrown as a RecordError that names the table's file and the key,
    // with the first message kept after the colon.
    try {
        return BoardRun(form->kind, calc, kanmo).run(*r, slot);
    } catch (const Error& e) {
        throw RecordError(fileName + " の" + quoteValue(key) + "：" + e.what());
    }
}

} // namespace

bool isByDate(const std::vector<std::string>& words) {
    if (!words.empty() && words[0] == "date") return true;
    // Only the word after the kind is tested for a slash: "day 2001/05/03" is by date, "year 2000"
    // is explicit.
    return words.size() >= 2 && words[1].find('/') != std::string::npos;
}

BoardSnapshot computeBoard(const std::vector<std::string>& words, Calculators& calc, const TKanMo1& kanmo,
                           RecordSource* calendar) {
    // The loop below refuses a word after the first that starts with a digit, is at least 7 bytes
    // long and has '-' as its fifth byte, such as "2001-05-03".
    if (words.empty()) throw UsageError("盤の指定がありません（year, month, day, hour, texts のどれか）。");
    // A date written with '-' (2001-05-03) is meant as a date: say how to write it.
    for (std::size_t i = 1; i < words.size(); ++i)
        if (words[i].size() >= 7 && words[i][4] == '-' &&
            std::isdigit(static_cast<unsigned char>(words[i][0])))
            throw UsageError("日付" + quoteValue(words[i]) +
                             "は YYYY/MM/DD（月は YYYY/MM）の形で書いてください。");
    return isByDate(words) ? boardByDate(words, calc, kanmo, calendar) : explicitBoard(words, calc, kanmo);
}

namespace {

// "年盤", "月盤", "日盤", "時盤".
std::string kindName(BoardKind k) {
    return std::string(boardKindMarker(k)) + "盤";
}

// Pads with spaces up to `width` display columns as displayWidth counts them, so a wide character
// such as 南 takes two. Text already that wide or wider comes back unchanged and is never cut.
std::string pad(std::string_view s, int width) {
    std::string out(s);
    for (int w = displayWidth(s); w < width; ++w) out += ' ';
    return out;
}

// An empty entry prints as a full-width dash so that the cell does not show a bare gap.
std::string orDash(std::string_view s) {
    return s.empty() ? "－" : std::string(s);
}

} // namespace

// Builds a header line (record key when there is one, stem-branch, kind, yin-yang, 局 number and
// 六儀), then a 3×3 grid of the nine palaces, then one text block per outer palace.
std::string renderText(const BoardSnapshot& board) {
    const BoardFields& b = board.fields;
    std::string out = board.record ? board.record->key + " " : std::string();
    out += std::string(kanName[b.kan]) + std::string(siName[b.si]) + " [" + kindName(board.kind) + "] " +
           std::string(inyouName[board.inyou ? 1 : 0]) + " " + std::to_string(b.kyoku) +
           " 局  六儀:" + std::string(b.junganName) + "\n";
    // Each cell is 16 columns between borders: a leading space plus 15 padded columns, which
    // matches the rule's 16 dashes.
    constexpr int cell = 16;
    const std::string rule =
        "  +" + std::string(cell, '-') + "+" + std::string(cell, '-') + "+" + std::string(cell, '-') + "+\n";
    // 2 + 16 + 1 + (16 − 2) / 2 + 1 = 27 columns, so 南 starts at offset 7 of the 16-column middle
    // cell and its two columns sit at offsets 7 and 8, the cell's centre.
    const std::string centre = pad("", 2 + cell + 1 + (cell - 2) / 2 + 1);
    out += centre + "南\n" + rule;
    for (int row = 0; row < 3; ++row) {
        std::array<std::array<std::string, 4>, 3> lines;
        for (int col = 0; col < 3; ++col) {
            // Palaces 1–3 fill the top row, 4–6 the middle and 7–9 the bottom, so palace 5 is the
            // centre cell and the top row lies under 南.
            int p = row * 3 + col + 1;
            auto& l = lines[static_cast<std::size_t>(col)];
            // The centre palace has an empty label and is shown as "<中央> ".
            l[0] = std::string(houiLabel[p].empty() ? "<中央> " : houiLabel[p]);
            l[1] = orDash(b.ten[p]) + "/" + orDash(b.ti[p]) + " " + std::string(b.sei[p]);
            l[2] = orDash(b.mon[p]) + " " + std::string(b.kyu[p]) + " " + orDash(b.jin[p]);
            // The fourth line stays empty unless the palace's pattern code is above 0.
            if (b.kitikaku[p] > 0) l[3] = std::string(TKanMo1::patternName(b.kitikaku[p]));
        }
        for (std::size_t line = 0; line < 4; ++line) {
            // Only the second line of the middle row carries 東 and 西. Every other line starts with
            // two spaces so the columns stay aligned.
            out += row == 1 && line == 1 ? "東|" : "  |";
            for (std::size_t col = 0; col < 3; ++col) out += " " + pad(lines[col][line], cell - 1) + "|";
            out += row == 1 && line == 1 ? "西\n" : "\n";
        }
        out += rule;
    }
    out += centre + "北\n";
    // One block per direction: label and mark, stems, reading, patterns.
    for (PalaceNo p : outerPalaces) {
        // board.palaces is indexed by palace number.
        const PalaceReading& r = board.palaces[static_cast<std::size_t>(p)];
        out += "\n" + std::string(houiLabel[p]) + std::string(r.mark) + " " + std::string(b.ten[p]) + "/" +
               std::string(b.ti[p]) + "\n";
        out += "  " + std::string(r.reading) + "\n";
        if (!r.patternName.empty()) out += "  ■格：" + std::string(r.patternName) + "\n";
        for (const std::string& line : r.lines) out += "  " + line + "\n";
    }
    return out;
}

namespace {

QString q(std::string_view s) {
    // The explicit length lets a string_view that is not null-terminated be converted, and bytes
    // that are not valid UTF-8 become replacement characters.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <typename Range> QJsonArray textArray(const Range& items) {
    QJsonArray a;
    for (const auto& i : items) a.append(q(i));
    return a;
}

// The indices k >= 1 whose flag is set.
QJsonArray flagList(const auto& flags) {
    // Index 0 is skipped: flags {x, false, true, true} give [2, 3].
    QJsonArray a;
    for (std::size_t k = 1; k < flags.size(); ++k)
        if (flags[k]) a.append(static_cast<int>(k));
    return a;
}

std::string compact(const QJsonObject& o) {
    // The whole object goes on one line with no whitespace.
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

// Writes the header fields, then one object for each palace 1–9. Mark, reading, lines and response
// appear only for palaces other than 5. date, response and houitori appear only when the snapshot
// has a record.
std::string renderJson(const BoardSnapshot& board, const Tkyokaku& d) {
    const BoardFields& b = board.fields;
    QJsonObject j;
    j["kind"] = q(kindName(board.kind));
    if (board.record) j["date"] = q(board.record->key);
    j["kan"] = q(kanName[b.kan]);
    j["si"] = q(siName[b.si]);
    j["inyou"] = board.inyou;
    j["kyoku"] = b.kyoku;
    j["junganName"] = q(b.junganName);
    j["junpos"] = b.junpos;
    j["kanpos"] = b.kanpos;
    QJsonArray palaces;
    for (int p = 1; p <= 9; ++p) {
        QJsonObject o;
        o["palace"] = p;
        // Palace 5 is named 中央 directly instead of through directionCaption.
        o["direction"] = p == 5 ? QStringLiteral("中央") : q(directionCaption[static_cast<std::size_t>(p)]);
        // Each pair maps a JSON key to a pointer-to-member plate of BoardFields, so one loop
        // writes all six plates.
        for (auto [name, plate] : {std::pair{"ten", &BoardFields::ten}, std::pair{"ti", &BoardFields::ti},
                                   std::pair{"sei", &BoardFields::sei}, std::pair{"mon", &BoardFields::mon},
                                   std::pair{"kyu", &BoardFields::kyu}, std::pair{"jin", &BoardFields::jin}})
            o[QLatin1String(name)] = q((b.*plate)[static_cast<std::size_t>(p)]);
        o["kitikaku"] = b.kitikaku[p];
        QJsonArray single;
        // These are the single-pattern numbers 1..singleCount whose flag is set for this palace.
        for (int s = 1; s <= Tkyokaku::singleCount; ++s)
            if (d.kakuFlag[s][p]) single.append(s);
        QJsonObject flags;
        flags["single"] = single;
        // banFlag is not indexed by palace, so the same board-wide list is repeated in every
        // palace object.
        flags["board"] = flagList(d.banFlag);
        flags["nenkaku"] = flagList(d.nenkakuFlag[p]);
        flags["hikan"] = flagList(d.hikanFlag[p]);
        flags["fukugin"] = flagList(d.fukuginFlag[p]);
        flags["fukuginSei"] = flagList(d.fukuginSeiFlag[p]);
        flags["hangin"] = flagList(d.hanginFlag[p]);
        flags["hanginSei"] = flagList(d.hanginSeiFlag[p]);
        o["flags"] = flags;
        if (p != 5) {
            const PalaceReading& r = board.palaces[static_cast<std::size_t>(p)];
            o["mark"] = q(r.mark);
            o["reading"] = q(r.reading);
            o["lines"] = textArray(r.lines);
            if (board.record) o["response"] = textArray(responseLines(board.kind, board.response, p));
        }
        palaces.append(o);
    }
    j["palaces"] = palaces;
    if (board.record) j["houitori"] = textArray(houitoriLines(board.kind, board.houitori));
    return compact(j);
}

std::string textsJson() {
    QJsonObject j;
    // Each table is written as 10 rows of 10, rows[heaven − 1][earth − 1], by calling the static
    // table function for every pair of stems 1–10.
    for (auto [name, table] :
         {std::pair{"readings", &TKanMo1::reading}, std::pair{"marks", &TKanMo1::mark}}) {
        QJsonArray rows;
        for (StemNo heaven = 1; heaven <= 10; ++heaven) {
            QJsonArray row;
            for (StemNo earth = 1; earth <= 10; ++earth) row.append(q(table(heaven, earth)));
            rows.append(row);
        }
        j[QLatin1String(name)] = rows;
    }
    QJsonArray names;
    // The loop runs from code 0 through patternCount inclusive, so each pattern code is also its
    // index in patternNames.
    for (int code = 0; code <= TKanMo1::patternCount; ++code) names.append(q(TKanMo1::patternName(code)));
    j["patternNames"] = names;
    j["patternTexts"] = textArray(patternTexts());
    return compact(j);
}

std::string errorJson(const std::string& message) {
    // Bad bytes become U+FFFD (so the line is valid UTF-8 and JSON), and a
    // huge echoed input is cut, saying how much was left out.
    constexpr qsizetype limit = 300;
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // The limit counts QString (UTF-16) units, not bytes. A 350-unit message keeps its first 300
    // and ends "…（以下 50 文字省略）".
    if (text.size() > limit)
        text = text.left(limit) + QStringLiteral("…（以下 %1 文字省略）").arg(text.size() - limit);
    QJsonObject j;
    j["error"] = text;
    return compact(j);
}

} // namespace hoshi::tool
