/*
 * Runs hoshikura-search. It parses the options, resolves the purpose and the search definition for
 * the board kind, and can fix one direction from --toward or from two places. It then opens the
 * calendar tables and either builds a whole good-direction calendar (--calendar) or steps the
 * search count times from the --from record, forward or back. Each hit is printed as text or
 * collected for JSON, and is also recorded in a GoodCalendar so that --ics can write the hits as
 * events. Errors are handled in three stages, and each stage turns exceptions into one line on err
 * and exit code 2.
 */
#include "searchtool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <filesystem>
#include <new>
#include <optional>
#include <ostream>

#include "boardargs.h"
#include "boardtool.h"
#include "calendarpage.h"
#include "calendartable.h"
#include "datetext.h"
#include "filereplace.h"
#include "goodevents.h"
#include "patterntexts.h"
#include "pdffile.h"
#include "prntunt.h"
#include "purposesearch.h"
#include "settings.h"
#include "tablesearchboard.h"
#include "text.h"
#include "searchargs.h"
#include "wayargs.h"

namespace hoshi::tool {

// Printed as it stands for --help or -h.
const char* const searchUsageText =
    R"(書き方: hoshikura-search [--db フォルダ] [--json] [--ics ファイル [--utc]] [--from YYYY/MM/DD] [--count 件数] [--back] [--female]
                        [--toward 方位 | [--from-place 出発地] --to-place 行き先 [--sectors 45|30-60]
                         [--declination 偏角] [--line geodesic|rhumb]] 目的 盤
        hoshikura-search --calendar [--db フォルダ] [--json] [--pdf ファイル] [--ics ファイル [--utc]] [--female] 目的 期間

目的の画面が見つける時期を一行に一つ: 時期<TAB>方位。
  目的        kekkon, endukuri, ninsin, siken, syodan, homon, syori, wagou,
              ryoko, hikkosi, myhome、または画面の表題（結婚式, 旅行, ...）
  盤          year, month, day, hour: その目的が探す盤の一つ
  --db フォルダ   暦日.DB、暦月.DB、暦年.DB のあるフォルダ（既定: 読み手の暦 ~/.local/share/Hoshikura/db、初回はインストールされた暦から作る。どちらもなければプログラムの横の "db"）
  --from 日付     探し始めるレコードの日付（既定: 今日）。その日そのものは調べません
  --count 件数    探す時期の数（既定 1）
  --back          前へ探す（前）。既定は次へ（次）
  --female        縁づくりを「女」で探す
  --json          見つけた時期を JSON の配列一つで
  --ics ファイル  見つけた時期を iCalendar のイベントとしてファイルに（日本時間、--utc で UTC）
  --calendar      吉方位カレンダー: 目的のいちばん細かい検索がその期間で止まる時期を一行に一つ
  期間            時刻・日の検索は YYYY/MM（その月）、月の検索は YYYY か YYYY-YYYY、
                  年の検索は YYYY（その年から12年）か YYYY-YYYY
  --pdf ファイル  カレンダーのページを PDF に（A4、フッターは設定から）
  --toward 方位   その方位（東南, 南, 南西, 東, 西, 北東, 北, 北西。南東の順も可）が吉の時期だけ
  --to-place 行き先, --from-place 出発地
                  登録した場所の名前か座標。出発地から行き先への方位（hoshikura-plan と同じ）が
                  吉の時期だけ。出発地を省くと自宅
終了コード 2: 入力の誤り、探し始めるレコードがない、読めないレコードがある。
)";

namespace {

// count keeps SearchStart's default of 1 here, and the --calendar check below relies on that
// value.
struct Options : SearchStart {
    bool json = false, back = false, female = false, calendar = false, utc = false;
    std::optional<std::string> pdf, ics;
    std::vector<std::string> words;
    std::string toward;                            // --toward
    std::optional<std::string> fromPlace, toPlace; // --from-place, --to-place
    WayOptions way;
};

// Rules that involve more than one option are checked only after every argument has been read, so
// the order of options never affects them.
Options parse(const std::vector<std::string>& args, const QString& defaultDb, const QDate& today) {
    Options o;
    o.db = defaultDb;
    o.from = dateText(today).toStdString();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 == args.size()) throw UsageError(a + " のあとに値を指定してください。");
            return args[++i];
        };
        if (takeWayOption(args, i, o.way) || takeSearchStartOption(args, i, o)) continue;
        if (a == "--json") {
            o.json = true;
        } else if (a == "--toward") {
            o.toward = value();
        } else if (a == "--from-place") {
            o.fromPlace = value();
        } else if (a == "--to-place") {
            o.toPlace = value();
        } else if (a == "--back") {
            o.back = true;
        } else if (a == "--female") {
            o.female = true;
        } else if (a == "--calendar") {
            o.calendar = true;
        } else if (a == "--utc") {
            o.utc = true;
        } else if (a == "--pdf") {
            o.pdf = value();
        } else if (a == "--ics") {
            o.ics = value();
        } else if (a.starts_with("--")) {
            throw UsageError("オプション" + quoteValue(a) + "はありません（--help で一覧）。");
        } else {
            o.words.push_back(a);
        }
    }
    // In calendar mode the second word is a span; otherwise it is a board kind.
    if (o.words.size() != 2)
        throw UsageError(
            o.calendar
                ? "目的と期間の二つを指定してください（例：hoshikura-search --calendar siken 2026/12、"
                  "--help で書き方）。"
                : "目的と盤の二つを指定してください（例：hoshikura-search kekkon year、--help で書き方）。");
    if (o.pdf && !o.calendar) throw UsageError("--pdf は --calendar と使います。");
    if (o.utc && !o.ics) throw UsageError("--utc は --ics と使います。");
    // Options are detected by comparing them with their defaults, so --count 1, or --from with
    // today's date, is accepted together with --calendar.
    if (o.calendar && (o.back || o.count != 1 || o.from != dateText(today).toStdString()))
        throw UsageError("--calendar には --from、--count、--back は使えません（期間で指定します）。");
    if (!o.toward.empty() && o.toPlace) throw UsageError("--toward と --to-place は一緒に使えません。");
    if (o.fromPlace && !o.toPlace) throw UsageError("--from-place には --to-place も指定してください。");
    if (o.calendar && (!o.toward.empty() || o.toPlace))
        throw UsageError("--calendar には --toward、--to-place は使えません。");
    return o;
}

// Builds a QString from UTF-8 bytes using an explicit length, so string_view slices without a
// terminating zero convert correctly.
QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The calendar's periods as the search lists them, or as JSON, or its
// page as a PDF, or its events as iCalendar.
void writeCalendar(const Options& o, const GoodCalendar& page, const QDate& today, std::ostream& out) {
    // A PDF and an iCalendar file can both be written in one run; either one suppresses the
    // listing on out.
    if (o.pdf) {
        // The page view takes the week-start setting and today's date.
        const CalendarView view{settings::weekStartsMonday(), today.year(), today.month(), today.day()};
        const ReportFooter footer = footerFromSettings();
        Tprntunt layout;
        writeReportPdf(QString::fromStdString(*o.pdf), layout,
                       [&](QPainter& p, const Tprntunt& l) { paintGoodCalendar(p, l, page, view, footer); });
    }
    if (o.ics) writeIcs(*o.ics, calendarEvents(page), o.utc ? EventZone::utc : EventZone::tokyo);
    if (o.pdf || o.ics) return;
    if (!o.json) {
        // One line per good cell: the label, then a tab, then the directions text.
        for (const CalendarCell* c : page.goodCells())
            out << c->good->label << '\t' << PurposeSearch::directionsText(c->good->palaces) << '\n';
        return;
    }
    QJsonArray periods;
    for (const CalendarCell* c : page.goodCells()) {
        QJsonObject period;
        period["key"] = q(c->key);
        period["period"] = q(c->good->label);
        // slot is written only when it is non-zero.
        if (c->good->slot) period["slot"] = c->good->slot;
        QJsonArray directions;
        for (int p : c->good->palaces) directions.append(q(directionWord(p)));
        period["directions"] = directions;
        periods.append(period);
    }
    out << QJsonDocument(periods).toJson(QJsonDocument::Compact).toStdString() << '\n';
}

} // namespace

int runSearchTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                  const QString& defaultDb, const QDate& today) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            out << searchUsageText;
            return 0;
        }
    // Declared outside the first try block so that the later stages can use what parsing resolved.
    Options o;
    const Purpose* purpose = nullptr;
    const PurposeSearchDef* entry = nullptr;
    CalendarSpan span;
    try {
        o = parse(args, defaultDb, today);
        purpose = &purposeNamed(o.words[0]);
        if (o.calendar) {
            // In calendar mode the span is parsed for the kind of the purpose's calendar search.
            // For example, a day search takes YYYY/MM.
            entry = &calendarSearch(*purpose);
            span = parseCalendarSpan(entry->kind, o.words[1]);
        } else {
            entry = &searchOfKind(*purpose, o.words[1]);
        }
        checkFemaleOption(*entry, o.female);
    } catch (const std::exception& e) {
        err << "hoshikura-search: " << e.what() << '\n';
        return 2;
    }

    StreamSink sink(err);
    TKanMo1 kanmo(sink);
    Calculators calc;
    assignPatternTexts(calc.kyokaku);
    const BoardKindInfo& kind = boardKind(entry->kind);
    CalendarTable table(kind.table);
    BoardRun run(entry->kind, calc, kanmo);
    TableSearchBoard board(table, run);
    const bool female = o.female;
    // The lambda captures a copy of female, so the rule does not depend on o.
    const PurposeSearch search(entry->kind, ruleOf(*entry, [female] { return female; }), kanmo);
    // Only the periods good toward one direction: given, or that of a destination.
    PalaceNo toward = 0;
    try {
        if (!o.toward.empty() && (toward = directionFromText(o.toward)) == 0)
            throw UsageError("--toward の方位" + quoteValue(o.toward) +
                        "はありません（東南, 南, 南西, 東, 西, 北東, 北, 北西 のどれか）。");
        if (o.toPlace) {
            const auto [from, to] = placesOf(o.fromPlace, *o.toPlace);
            const Way way = wayBetween(from.coordinates(), to.coordinates(), o.way.rule);
            // --line picks which of the two computed courses supplies the filtering direction.
            toward = (o.way.rhumb ? way.rhumb : way.geodesic).palace;
        }
    } catch (const std::exception& e) {
        err << "hoshikura-search: " << e.what() << '\n';
        return 2;
    }

    QJsonArray hits;
    GoodCalendar found; // what --ics writes
    found.purpose = std::string(purpose->name);
    found.caption = std::string(purpose->caption);
    // Only searches that have a female set record 男 or 女 for the events.
    if (!entry->femaleSet.empty()) found.set = o.female ? "女" : "男";
    found.kind = entry->kind;
    try {
        // Opening the tables is inside the try block, so a failure here also ends with code 2.
        table.open(o.db);
        if (o.calendar) {
            const GoodCalendar page = goodCalendarOf(*purpose, o.female, span, board, kanmo);
            writeCalendar(o, page, today, out);
            // Calendar mode returns here, and the step-by-step listing below is not reached.
            return 0;
        }
        board.startAt(o.from);
        for (int n = 0; n < o.count; ++n) {
            SearchLabels labels;
            ScanEnd end;
            try {
                // The board is shared across iterations, so each call continues from where the
                // previous hit left it.
                end = o.back ? search.previous(board, labels, toward) : search.next(board, labels, toward);
            } catch (const Error& e) {
                // A calendar error is rethrown tagged with the key the board had reached, so the
                // message names the record.
                throw board.atCurrentKey(e);
            }
            // Running off the calendar stops the loop early but is not a failure: the hits found
            // so far are still written, and the exit code stays 0.
            if (end != ScanEnd::found) {
                err << "hoshikura-search: " << runOffText(!o.back) << '\n';
                break;
            }
            const BoardFields& b = board.board();
            const SearchBoard::Period at = board.period();
            const PeriodParts part = periodParts(entry->kind, at.year, at.month, at.day, at.slot);
            // Every hit is recorded for --ics before the text and JSON branches, even when no
            // --ics file was asked for.
            found.cells.push_back({part.year, part.month, part.day, table.current().key(), true,
                                   GoodPeriod{part.slot, labels.period, search.qualifying(b)}});
            // With --ics nothing is written to out for each hit, so hits stays empty.
            if (o.ics) continue;
            if (!o.json) {
                out << labels.period << '\t' << labels.directions << '\n';
                continue;
            }
            QJsonObject hit;
            hit["key"] = q(table.current().key());
            hit["period"] = q(labels.period);
            // slot is included only for board kinds that have one.
            if (hasSlot(entry->kind)) hit["slot"] = board.period().slot;
            QJsonArray directions;
            for (PalaceNo p : search.qualifying(b)) {
                QJsonObject d;
                d["palace"] = p;
                // houiLabel is indexed by the palace number.
                d["label"] = q(houiLabel[static_cast<std::size_t>(p)]);
                d["ten"] = q(b.ten[p]);
                d["ti"] = q(b.ti[p]);
                d["kitikaku"] = b.kitikaku[p];
                d["pattern"] = q(TKanMo1::patternName(b.kitikaku[p]));
                directions.append(d);
            }
            hit["directions"] = directions;
            hits.append(hit);
        }
        if (o.ics) {
            // With --back the hits arrive in reverse order; sorting by key puts the events back in
            // key order before they are written.
            std::sort(found.cells.begin(), found.cells.end(),
                      [](const CalendarCell& a, const CalendarCell& b) { return a.key < b.key; });
            writeIcs(*o.ics, calendarEvents(found), o.utc ? EventZone::utc : EventZone::tokyo);
        }
    } catch (const std::filesystem::filesystem_error& e) {
        // The message names the first path of the failed operation and the system's text for its
        // error code.
        err << "hoshikura-search: ファイル" << quoteValue(e.path1().string()) << "を扱えません（"
            << systemErrorText(e.code().value()) << "）。\n";
        return 2;
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler must stay ahead of the general
        // one to keep its own message.
        err << "hoshikura-search: メモリが足りません。\n";
        return 2;
    } catch (const std::exception& e) {
        err << "hoshikura-search: " << e.what() << '\n';
        return 2;
    }
    // The JSON array is written once after the loop, including when the loop stopped early; with
    // --ics it is not written at all.
    if (o.json && !o.ics) out << QJsonDocument(hits).toJson(QJsonDocument::Compact).toStdString() << '\n';
    return 0;
}

} // namespace hoshi::tool
