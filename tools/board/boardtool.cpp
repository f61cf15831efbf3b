/*
 * Runs the hoshikura-board command line from start to finish. runBoardTool first reads the
 * options, which may come in any order, and collects every other word into the board command. It
 * then builds one sink, TKanMo1, Calculators and TableSource, and they serve a batch of JSON
 * lines, a single PDF report or a single command. runCommand picks the kind of board: an "at"
 * moment goes through momentOf, which calls boardOfMoment with a day-record lookup, and then
 * through momentBoard; "texts" gives the reading texts; any other words go to computeBoard.
 * Failures are thrown as exceptions and caught at the top, where they become exit status 2 or, in
 * batch mode, an error JSON line.
 */
#include "boardtool.h"

#include <iostream>
#include <optional>
#include <sstream>

#include "boardargs.h"
#include "boardrender.h"
#include "boardreport.h"
#include "detailreport.h"
#include "detailtexts.h"
#include "houitoripage.h"
#include "patterntexts.h"
#include "pdffile.h"
#include "places.h"
#include "prntunt.h"
#include "tablesource.h"
#include "text.h"

namespace hoshi::tool {

// Printed to out with status 0 for --help, and to err with status 2 when no board words are given.
const char* const usageText =
    R"(書き方: hoshikura-board [--db フォルダ] [--json] 盤の指定
        hoshikura-board [--db フォルダ] --batch   標準入力の一行に一つの盤の指定、一つにつき JSON 一行
        hoshikura-board --json texts             読みの文章をまとめた JSON 一つ

入力をそのまま与える盤:
  year 年                           例: year 2000
  month 年 月 干支 局               例: month 2001 2 庚寅 2
  day 干支 陰陽 局 節気 月干        例: day 丙寅 陽 1 冬至 甲
  hour 日干支 時刻 節気 3元         例: hour 丙寅 8 立夏 中元

日付で選ぶ盤（暦の、その日付そのもののレコードから）:
  date year YYYY                    例: date year 2000
  month YYYY/MM                     例: month 2001/02
  day YYYY/MM/DD                    例: day 2001/05/03
  hour YYYY/MM/DD 時刻              例: hour 2001/05/03 8
スラッシュのある日付は暦から読みます。スラッシュのない年には "date" を
付けます（どの日付の形の前にも付けられます）。月と日は2桁で書きます。
時刻は 1..12（子の刻 = 1、23時から）。

  --db フォルダ   暦日.DB、暦月.DB、暦年.DB のあるフォルダ（既定: 読み手の暦 ~/.local/share/Hoshikura/db、初回はインストールされた暦から作る。どちらもなければプログラムの横の "db"）
  --json          文字の盤の代わりに JSON を一つ
  --pdf ファイル  盤の鑑定表（1ページ）を PDF でファイルに、盤の画面が印刷するとおりに。
                  日付で選ぶ盤だけ
  --detail 方位   --pdf と一緒に: その方位（東南, 南, 南西, 東, 西, 北東, 北, 北西）の
                  詳細説明を、詳細説明の画面が印刷するとおりに
  --houitori      --pdf と一緒に: 方位取りの時期を、その画面が印刷するとおりに

日時で選ぶ時盤（その時刻が入る日のレコードと刻）:
  at "YYYY/MM/DD HH:MM[:SS]" [--place 場所 | --longitude 経度] [--clock standard|local|solar] [--guard 分]
                                    例: at "2026/12/13 14:35" --place 札幌 --clock local
  日時は日本標準時で書きます。--clock は読み手の流派の時計: standard（標準時、既定）、
  local（地方時・自然時: 標準時 + (経度 − 135°) × 4 分）、solar（真太陽時: 地方時 + 均時差）。
  その時計で 23 時からは翌日のレコードの子の刻（1）です。--place は登録した場所の名前
  （または「緯度, 経度」）、--longitude は東経の度（西経は負、既定 135）。刻・日の変わり目、暦の節入りから --guard 分（既定 10、0～60）
  以内なら、そのことと隣の盤を書き添えます。
終了コード 2: 入力の誤り、レコードがない・読めない、表が開けない。
)";

// The sink given to TKanMo1: each message becomes one line on the wrapped stream, which
// runBoardTool sets to err.
void StreamSink::information(const std::string& text) {
    out_ << text << '\n';
}

namespace {

// Splits on whitespace only, so a blank line yields no words, and batch mode skips such lines.
std::vector<std::string> splitWords(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    return w;
}

// The day records of the calendar by key, for the boundaries of a moment.
RecordLookup dayLookup(RecordSource& calendar) {
    // The lambda keeps a reference to calendar, so the lookup must not outlive it; a found record
    // is copied into the optional and a missing key gives nullopt.
    return [&calendar](const std::string& key) -> std::optional<CalendarRecord> {
        const CalendarRecord* r = calendar.find(schema::TableKind::Day, key);
        return r ? std::optional<CalendarRecord>(*r) : std::nullopt;
    };
}

// The words of a board by moment: "at", the date and the time (one word
// when quoted, two when not).
bool isMoment(const std::vector<std::string>& words) {
    return !words.empty() && words[0] == "at";
}

MomentBoard momentOf(const std::vector<std::string>& words, const MomentOptions& o, RecordSource& calendar) {
    if (words.size() < 2 || words.size() > 3)
        throw UsageError("書き方：at \"YYYY/MM/DD HH:MM\"（例：at \"2026/12/13 14:35\"）");
    const std::string text = words.size() == 3 ? words[1] + " " + words[2] : words[1];
    Moment m;
    m.standard = parseMoment(text);
    m.longitude = o.longitude;
    m.clock = o.clock;
    m.place = o.place;
    // Each moment setting comes from the command-line options, and the guard minutes decide how
    // close to a boundary the board must be before it notes the neighbouring board.
    return boardOfMoment(m, dayLookup(calendar), o.guardMinutes);
}

// The hour board of a moment, its record named in an error.
BoardSnapshot momentBoard(const MomentBoard& m, Calculators& calc, const TKanMo1& kanmo,
                          RecordSource& calendar) {
    try {
        // The moment's key is computed as an ordinary "hour" command, with the record's date and
        // the slot number as words.
        return computeBoard({"hour", m.key.date, std::to_string(m.key.slot)}, calc, kanmo, &calendar);
    } catch (const RecordError& e) {
        // The rethrown error names the moment in standard time, the same moment on the chosen
        // clock and the equivalent hour command, so the user can see which record failed.
        // Exceptions of other types pass through unchanged.
        throw RecordError("日時「" + clockText(m.moment.standard) + "」（" +
                          std::string(clockInfo(m.moment.clock).name) + " " + clockText(m.onClock) +
                          "）の盤 " + hourCommand(m.key) + "：" + e.what());
    }
}

// One command: the board (or the texts) as JSON or as the text grid.
std::string runCommand(const std::vector<std::string>& words, bool json, Calculators& calc,
                       const TKanMo1& kanmo, RecordSource& calendar, const MomentOptions& options) {
    // In text mode the moment's own lines come before the grid. In JSON mode &m is passed so that
    // the output gains its "moment" and "near" members.
    if (isMoment(words)) {
        const MomentBoard m = momentOf(words, options, calendar);
        const BoardSnapshot b = momentBoard(m, calc, kanmo, calendar);
        if (json) return renderJson(b, calc.kyokaku, &m) + "\n";
        std::string out;
        for (const std::string& line : m.lines()) out += line + "\n";
        return out + renderText(b);
    }
    // "texts" takes no further words and ignores the other options.
    if (!words.empty() && words[0] == "texts") {
        if (words.size() > 1)
            throw UsageError("texts のあとには何も書きません（" + quoteValue(words[1]) + "は不要です）。");
        return textsJson() + "\n";
    }
    // This check comes after the moment and texts branches, so the four moment options are
    // rejected only for boards chosen by input or by date.
    if (options.given)
        throw UsageError("--place、--longitude、--clock、--guard は at の日時と一緒に使います。");
    BoardSnapshot b = computeBoard(words, calc, kanmo, &calendar);
    return json ? renderJson(b, calc.kyokaku) + "\n" : renderText(b);
}

} // namespace

// Each option that takes a value consumes the next argument. A missing value, an unknown "--" word
// or a bad moment value ends the run at once with status 2, before the calendar is opened. --help
// stops parsing right there.
int runBoardTool(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err,
                 const QString& defaultDb) {
    bool json = false, batch = false;
    std::optional<QString> db, pdf;
    std::optional<std::string> detail;
    bool houitori = false;
    MomentOptions moment;
    // Shared by --place and --longitude, so a second use of either one, including a repeat of the
    // same option, is an error.
    bool placeGiven = false;
    std::vector<std::string> words;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--json") {
            json = true;
        } else if (a == "--batch") {
            batch = true;
        } else if (a == "--db") {
            if (i + 1 == args.size()) {
                err << "hoshikura-board: --db のあとにフォルダを指定してください。\n";
                return 2;
            }
            db = QString::fromStdString(args[++i]);
        } else if (a == "--pdf") {
            if (i + 1 == args.size()) {
                err << "hoshikura-board: --pdf のあとに PDF のファイル名を指定してください。\n";
                return 2;
            }
            pdf = QString::fromStdString(args[++i]);
        } else if (a == "--houitori") {
            houitori = true;
        } else if (a == "--longitude" || a == "--place" || a == "--clock" || a == "--guard") {
            if (i + 1 == args.size()) {
                err << "hoshikura-board: " << a << " のあとに値を指定してください。\n";
                return 2;
            }
            const std::string& v = args[++i];
            try {
                if (a == "--longitude" || a == "--place") {
                    if (placeGiven) throw UsageError("--place と --longitude はどちらか一つにしてください。");
                    placeGiven = true;
                    if (a == "--longitude") {
                        moment.longitude = parseLongitude(v);
                    } else {
                        // A place's name, or its coordinates (then named by its longitude).
                        const std::vector<Place> list = places::load();
                        const QString text = QString::fromStdString(v);
                        const Place p = placeOrCoordinates(list, text, QStringLiteral("場所"));
                        moment.longitude = p.longitude;
                        // Coordinates typed as text set only the longitude. moment.place is filled
                        // only when the text matches a registered place's name.
                        if (places::find(list, text)) moment.place = p.name.toStdString();
                    }
                } else if (a == "--guard") {
                    moment.guardMinutes = parseGuardMinutes(v);
                } else {
                    const auto c = findClock(v);
                    if (!c)
                        throw UsageError("--clock の時計" + quoteValue(v) +
                                         "はありません（standard, local, solar のどれか）。");
                    moment.clock = *c;
                }
            } catch (const std::exception& e) {
                err << "hoshikura-board: " << e.what() << '\n';
                return 2;
            }
            // Set after any of the four options, so the later code can reject them for boards that
            // are not chosen by moment.
            moment.given = true;
        } else if (a == "--detail") {
            if (i + 1 == args.size()) {
                err << "hoshikura-board: --detail のあとに方位（東南, 南, 南西, 東, 西, 北東, 北, "
                       "北西）を指定してください。\n";
                return 2;
            }
            detail = args[++i];
        } else if (a == "--help" || a == "-h") {
            out << usageText;
            return 0;
        } else if (a.starts_with("--")) {
            err << "hoshikura-board: オプション「" << a << "」はありません（--help で一覧）。\n";
            return 2;
        } else {
            words.push_back(a);
        }
    }
    // Sending TKanMo1's messages to err keeps out free for the board or the JSON lines.
    StreamSink sink(err);
    TKanMo1 kanmo(sink);
    Calculators calc;
    // The pattern texts are attached to the kyokaku calculator once, before any board is computed.
    assignPatternTexts(calc.kyokaku);
    TableSource calendar(db.value_or(defaultDb));
    // Every line is answered as JSON whether or not --json was given, and the words from the
    // command line are ignored. A failing line produces an error JSON object and processing moves
    // on to the next line, so the status stays 0. This path returns before the --pdf checks.
    if (batch) {
        for (std::string line; std::getline(in, line);) {
            auto w = splitWords(line);
            if (w.empty()) continue;
            try {
                out << runCommand(w, true, calc, kanmo, calendar, moment);
            } catch (const std::exception& e) {
                out << errorJson(e.what()) << '\n';
            }
        }
        return 0;
    }
    if (words.empty()) {
        err << usageText;
        return 2;
    }
    try {
        // Option combinations are checked before any record is read, so a bad combination never
        // touches the calendar.
        if ((detail || houitori) && !pdf)
            throw UsageError("--detail と --houitori は --pdf ファイル と一緒に使います。");
        if (detail && houitori)
            throw UsageError("--detail と --houitori は別々の印刷です。どちらか一つにしてください。");
        if (pdf) {
            if (json || batch || (!isByDate(words) && !isMoment(words)))
                throw UsageError("--pdf には日付か日時で選ぶ盤を一つ指定します（--json、--batch "
                                 "とは一緒に使えません）。");
            // With --pdf, runCommand's check is skipped, so the moment options are rejected here
            // for boards chosen by date.
            if (moment.given && !isMoment(words))
                throw UsageError("--place、--longitude、--clock、--guard は at の日時と一緒に使います。");
            std::optional<MomentBoard> m;
            // m exists only for an "at" board. It chooses momentBoard over computeBoard and later
            // decides whether addMoment adds the moment to the report.
            if (isMoment(words)) m = momentOf(words, moment, calendar);
            const BoardSnapshot board =
                m ? momentBoard(*m, calc, kanmo, calendar) : computeBoard(words, calc, kanmo, &calendar);
            Tprntunt layout;
            if (detail) {
                const auto p = findName(houiName, *detail, 1);
                // A name that is not found, or one that gives index 5, is rejected as an unknown
                // direction.
                if (!p || *p == 5)
                    throw UsageError("--detail の方位" + quoteValue(*detail) +
                                     "はありません（東南, 南, 南西, 東, 西, 北東, 北, 北西 のどれか）。");
                DetailReport report = detailReportOf(board, *p, footerFromSettings());
                // The report's pictures are loaded before painting, since the paint callback works
                // only from report.
                loadPictures(report);
                // The lambda captures report by reference and is used only during this call, where
                // it paints the one page.
                writeReportPdf(*pdf, layout, [&report](QPainter& q, const Tprntunt& l) {
                    paintDetailReport(q, l, report);
                });
                return 0;
            }
            if (houitori) {
                const QStringList paragraphs = houitoriPageOf(board);
                writeReportPdf(*pdf, layout, [&paragraphs](QPainter& q, const Tprntunt& l) {
                    paintHouitoriPage(q, l, paragraphs);
                });
                return 0;
            }
            // With neither --detail nor --houitori, the PDF is the ordinary board report with the
            // footer taken from the settings.
            BoardReport report = reportOf(board, footerFromSettings());
            if (m) addMoment(report, *m);
            writeReportPdf(*pdf, layout,
                           [&report](QPainter& q, const Tprntunt& l) { paintBoardReport(q, l, report); });
            return 0;
        }
        out << runCommand(words, json, calc, kanmo, calendar, moment);
    } catch (const std::exception& e) {
        err << "hoshikura-board: " << e.what() << '\n';
        return 2;
    }
    return 0;
}

} // namespace hoshi::tool
