/*
 * Runs the hoshikura-plan command. It parses the arguments into Options, resolves the origin and
 * destination to places and computes the geodesic and rhumb courses between them. When a purpose
 * and board kind follow the places, it also fills the plan's periods by a search toward that
 * direction. The single TravelPlan then goes to one output only: a one-page PDF with --pdf,
 * otherwise compact JSON with --json, otherwise tab-separated text. Help is answered before any
 * parsing, and any std::exception becomes one line on err and exit code 2.
 */
#include "plantool.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <new>
#include <optional>
#include <ostream>

#include "boardargs.h"
#include "boardtool.h"
#include "catalogue.h"
#include "datetext.h"
#include "pdffile.h"
#include "planpage.h"
#include "qtext.h"
#include "schema.h"
#include "text.h"
#include "towardsearch.h"
#include "searchargs.h"
#include "wayargs.h"

namespace hoshi::tool {

// Printed as it stands for --help or -h. The defaults it states for --count (5) and --from (today)
// are the ones set in parse.
const char* const planUsageText =
    R"(書き方: hoshikura-plan [--db フォルダ] [--json] [--sectors 45|30-60] [--declination 偏角] [--margin 度]
                      [--line geodesic|rhumb] [--from YYYY/MM/DD] [--count 件数] [--female] [--pdf ファイル]
                      [出発地] 行き先 [目的 盤]

出発地から行き先への距離と方位（WGS84 の測地線と航程線）、その方位の区分と注意。
目的と盤を添えると、その方位が目的の検索で吉になる次の時期も。
  出発地, 行き先  登録した場所の名前（hoshikura の「方位と時期」で登録）、または座標
                  （35.6812,139.7671、"35°40'52\"N 139°46'02\"E"、北緯35度40分52秒東経139度46分2秒 など）。
                  出発地を省くと自宅
  目的 盤         hoshikura-search と同じ（例：ryoko day、旅行 hour）
  --sectors       45: 八方位を 45° ずつ（既定）。30-60: 北・東・南・西を 30°、間の四つを 60°
  --declination   磁北から方位を取るときの偏角（例：7.5W、西偏7.5、-7.5）。既定 0（真北）
  --margin 度     区分の境からこの角度以内なら注意する（既定 3）
  --line          時期を探す方位の線: geodesic（測地線、既定）か rhumb（航程線）
  --from 日付     探し始めるレコードの日付（既定: 今日）。その日そのものは調べません
  --count 件数    探す時期の数（既定 5）
  --female        縁づくりを「女」で探す
  --json          JSON で出力
  --pdf ファイル  一枚の方位計画書を PDF で書く（標準出力には何も書きません）
  --db フォルダ   暦のフォルダ（既定は hoshikura-search と同じ）
終了コード 2: 入力の誤り、場所や暦が読めない、PDF を書けない。
)";

namespace {

// Inherits db, from and count from SearchStart so that the shared reader takeSearchStartOption can
// fill them. words collects the positional arguments in the order given.
struct Options : SearchStart {
    bool json = false, female = false;
    // Path of the PDF page; when it is set, runPlanTool writes nothing to out.
    std::optional<std::string> pdf;
    WayOptions way;
    std::vector<std::string> words;
};

// Defaults are set before the loop so that options read later override them: --from starts as
// today's date text, and --count starts at 5 instead of SearchStart's 1.
Options parse(const std::vector<std::string>& args, const QString& defaultDb, const QDate& today) {
    Options o;
    o.db = defaultDb;
    o.from = dateText(today).toStdString();
    o.count = 5;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the argument after the option by advancing the loop index, so the loop's own ++i
        // then moves past the value. An option in last place has no value and throws.
        auto value = [&]() -> const std::string& {
            if (i + 1 == args.size()) throw UsageError(a + " のあとに値を指定してください。");
            return args[++i];
        };
        // The shared readers are tried first. Each one advances i itself when it takes an option
        // and its value, so continue skips the checks below.
        if (takeWayOption(args, i, o.way) || takeSearchStartOption(args, i, o)) continue;
        if (a == "--json") {
            o.json = true;
        } else if (a == "--female") {
            o.female = true;
        } else if (a == "--pdf") {
            o.pdf = value();
        } else if (a.starts_with("--")) {
            throw UsageError("オプション" + quoteValue(a) + "はありません（--help で一覧）。");
        } else {
            o.words.push_back(a);
        }
    }
    // At most four positional words are allowed: origin, destination, purpose and board kind. The
    // error quotes the fifth word, the first one too many.
    if (o.words.size() > 4)
        throw UsageError("語が多すぎます（" + quoteValue(o.words[4]) +
                    "から先）。出発地、行き先、目的、盤の順です（--help で書き方）。");
    // Only an empty list is rejected here; how one to four words split between places and search
    // is decided in runPlanTool.
    if (o.words.empty())
        throw UsageError("行き先を指定してください（例：hoshikura-plan 自宅 \"43.0687, 141.3508\" ryoko "
                    "day、--help で書き方）。");
    return o;
}

QJsonObject placeJson(const Place& p) {
    return {{"name", p.name}, {"latitude", p.latitude}, {"longitude", p.longitude}};
}

// magnetic_azimuth is added only when a declination was given, and it carries c.reference, the
// azimuth the text output labels as taken from magnetic north.
QJsonObject courseJson(const Course& c, const Way& w) {
    QJsonObject o{
        {"distance_km", c.distanceKm}, {"azimuth", c.azimuth}, {"direction", qs(directionName(c.palace))}};
    if (w.rule.declination != 0) o["magnetic_azimuth"] = c.reference;
    return o;
}

// Writes tab-separated lines: both places with their coordinates in degrees, minutes and seconds,
// one line per course, then the sector rule with the declination, then a warning if there is one.
// The period list follows only when a purpose was searched.
void printText(std::ostream& out, const TravelPlan& plan) {
    const Way& w = plan.way;
    const auto place = [&out](const char* role, const Place& p) {
        out << role << '\t' << p.name.toStdString() << '\t' << coordinatesDms(p.coordinates()).toStdString()
            << '\n';
    };
    place("出発地", plan.from);
    place("行き先", plan.to);
    const auto line = [&out, &w](const char* name, const Course& c) {
        out << name << '\t' << fixed2(c.distanceKm) << " km\t" << azimuthText(c.azimuth) << "°";
        if (w.rule.declination != 0) out << "（磁北から " << azimuthText(c.reference) << "°）";
        out << '\t' << directionName(c.palace) << '\n';
    };
    line("測地線", w.geodesic);
    line("航程線", w.rhumb);
    out << "区分\t" << (w.rule.sectors == Sectors::even45 ? "45°ずつ" : "北・東・南・西 30°、間 60°")
        << "\t偏角 " << declinationText(w.rule.declination) << '\n';
    if (!w.warning.empty()) out << "注意\t" << w.warning << '\n';
    // Without a purpose no search ran, so the output ends after the course and rule lines.
    if (plan.purpose.empty()) return;
    out << plan.purpose << "に良い" << boardKind(plan.kind).periodWord << "（" << directionName(plan.toward())
        << "、" << plan.fromDate << " の次から）\n";
    for (const PlanPeriod& p : plan.periods)
        out << p.period << '\t' << p.mark << '\t' << p.pattern << '\t' << p.reading << '\n';
}

// The keys from "from" through "line" are always present, and warning is null rather than missing
// when it is empty. purpose, toward and periods appear only after a search.
QJsonObject planJson(const TravelPlan& plan) {
    const Way& w = plan.way;
    QJsonObject o{{"from", placeJson(plan.from)},
                  {"to", placeJson(plan.to)},
                  {"geodesic", courseJson(w.geodesic, w)},
                  {"rhumb", courseJson(w.rhumb, w)},
                  {"warning", w.warning.empty() ? QJsonValue() : QJsonValue(qs(w.warning))},
                  {"sectors", qs(sectorsWord(w.rule.sectors))},
                  {"declination", w.rule.declination},
                  {"margin", w.rule.margin},
                  {"line", plan.rhumb ? "rhumb" : "geodesic"}};
    if (plan.purpose.empty()) return o;
    o["purpose"] = qs(plan.purpose);
    o["toward"] = qs(directionName(plan.toward()));
    QJsonArray periods;
    for (const PlanPeriod& p : plan.periods) {
        QJsonObject r{{"key", qs(p.key)},         {"period", qs(p.period)},
                      {"mark", qs(p.mark)},       {"reading", qs(p.reading)},
                      {"pattern", qs(p.pattern)}, {"directions", qs(p.directions)}};
        // slot is written only when it is non-zero.
        if (p.slot) r["slot"] = p.slot;
        periods.append(r);
    }
    o["periods"] = periods;
    return o;
}

} // namespace

// --help or -h anywhere in args wins over everything else, including invalid options, because it
// is checked before parse runs.
int runPlanTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const QString& defaultDb, const QDate& today) {
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") {
            out << planUsageText;
            return 0;
        }
    try {
        const Options o = parse(args, defaultDb, today);
        // [FROM] TO [PURPOSE KIND]
        const bool search = o.words.size() >= 3;
        const std::size_t placeWords = o.words.size() - (search ? 2 : 0);
        if (placeWords < 1 || placeWords > 2)
            throw UsageError("出発地と行き先（または行き先だけ）、そのあとに目的と盤を指定してください（--help "
                        "で書き方）。");
        const Purpose* purpose = nullptr;
        const PurposeSearchDef* entry = nullptr;
        if (search) {
            // The purpose and the search kind are resolved, and --female is checked, before any
            // place lookup, so a bad purpose word fails without the places file being read.
            purpose = &purposeNamed(o.words[placeWords]);
            entry = &searchOfKind(*purpose, o.words[placeWords + 1]);
            checkFemaleOption(*entry, o.female);
        }
        TravelPlan plan;
        // Only a two-word place list names an origin. With one word the origin is nullopt and
        // placesOf uses the home place. The destination is always the last place word.
        const auto [from, to] = placesOf(
            placeWords == 2 ? std::optional<std::string>(o.words[0]) : std::nullopt, o.words[placeWords - 1]);
        plan.from = from;
        plan.to = to;
        // Both courses and the border warning come from the one rule (sectors, declination,
        // margin). plan.rhumb records --line for the search and for the outputs.
        plan.way = wayBetween(from.coordinates(), to.coordinates(), o.way.rule);
        plan.rhumb = o.way.rhumb;
        if (search) {
            // Messages from TKanMo1 go to err through the sink, which keeps out for the result
            // alone.
            StreamSink sink(err);
            TKanMo1 kanmo(sink);
            findPeriodsToward(plan, *purpose, *entry, o.female, o.db, o.from, o.count, kanmo);
            // Running off the calendar before count periods are found is not an error: the reason
            // goes to err and the exit code stays 0.
            if (plan.ranOff) err << "hoshikura-plan: " << plan.ranOffText << '\n';
        }
        // With --pdf the page is the only output, and the function returns before reaching the
        // JSON or text branch.
        if (o.pdf) {
            Tprntunt layout;
            const PlanPage page = planPageOf(plan, footerFromSettings());
            writeReportPdf(QString::fromStdString(*o.pdf), layout,
                           [&page](QPainter& q, const Tprntunt& l) { paintPlanPage(q, l, page); });
            return 0;
        }
        if (o.json)
            out << QJsonDocument(planJson(plan)).toJson(QJsonDocument::Compact).toStdString() << '\n';
        else
            printText(out, plan);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so this handler must stay ahead of the general
        // one to keep its own message.
        err << "hoshikura-plan: メモリが足りません。\n";
        return 2;
    } catch (const std::exception& e) {
        err << "hoshikura-plan: " << e.what() << '\n';
        return 2;
    }
    return 0;
}

} // namespace hoshi::tool
