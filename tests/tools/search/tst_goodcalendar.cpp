// The good-direction calendar on the generated calendar: its periods are
// the search's list over the same span for every purpose (at the calendar's
// first and last pages too), its iCalendar file parses back with the right
// times, its printed page has its words in place within the paper, and a
// click on a period shows that board.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>
#include <libical/ical.h>
#include <sstream>

#include "boardscreens.h"
#include "calculators.h"
#include "calendarfrm.h"
#include "calendartable.h"
#include "calendartext.h"
#include "errorbox.h"
#include "hoshimidb1.h"
#include "patterntexts.h"
#include "pdfwords.h"
#include "prntunt.h"
#include "programfile.h"
#include "purposemenu.h"
#include "searchtool.h"
#include "selectedprinter.h"
#include "settings.h"

using namespace hoshi;

namespace {

// Fixed today, shared by the tool runs and the forms: the forms open on December 2026 and the
// today button returns there.
const QDate today(2026, 12, 10);

struct Result {
    int status;
    QString out, err;
};

// Runs the tool on the program's own db folder and keeps both streams as text.
Result search(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = tool::runSearchTool(args, out, err, programFile(QStringLiteral("db")), today);
    return {status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

// Empty parts are skipped, so the final newline adds no empty line and an empty output gives an
// empty list.
QStringList lines(const QString& text) {
    return text.split('\n', Qt::SkipEmptyParts);
}

// One list lives for the whole run and collects every error-box text through recordError; a test
// that checks it must clear it afterwards.
QStringList& errors() {
    static QStringList list;
    return list;
}

void recordError(QWidget*, const QString& text) {
    errors() << text;
}

// Information messages are dropped, so TKanMo1 can be built with no window to show them in.
struct NoSink : MessageSink {
    void information(const std::string&) override {}
};

// The year, month and day a search line's period names (0 where it has none).
std::array<int, 3> periodOf(const QString& line) {
    // Anchored at the line's start: "2026年12月5日…" gives {2026, 12, 5} and "2026年…" gives {2026, 0,
    // 0}, because an unmatched group turns into 0; a line not starting with digits gives all
    // zeros.
    static const QRegularExpression re(QStringLiteral(R"(^(\d+)年(?:(\d+)月)?(?:(\d+)日)?)"));
    const auto m = re.match(line);
    return {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt()};
}

// The generated calendar opened by the store, with the four board screens.
struct Calendar {
    // Members are built in declaration order, so sink exists before kanmo takes it.
    Thoshimidb1 store;
    Calculators calc;
    NoSink sink;
    TKanMo1 kanmo{sink};
    std::optional<test::FourBoardScreens> screens;
    Calendar() {
        assignPatternTexts(calc.kyokaku);
        // The screens are built only when hoshimidb1Create returns false; otherwise screens stays
        // empty and the tests' QVERIFY(open.screens) fails.
        if (!store.hoshimidb1Create(programFile(QStringLiteral("db")), computeBoards))
            screens.emplace(calc, kanmo, store);
    }
};

} // namespace

class GoodCalendarPage : public QObject {
    Q_OBJECT

    QTemporaryDir settingsDir_;

private slots:
    // Settings go to a temporary folder for the run, and errors are recorded instead of shown; the
    // owner title set here is the footer text printedPage looks for.
    void initTestCase() {
        settings::setFolder(settingsDir_.path());
        setErrorBoxHandler(recordError);
        settings::setOwnerTitle(QStringLiteral("星の鑑定室"));
        settings::setOwnerTel(QStringLiteral("03-1234-5678"));
    }
    void cleanupTestCase() { settings::setFolder(QString()); }

    // For each purpose (縁づくり with either set), the calendar lists what
    // the search lists over the same span: forward from the record before
    // it, or, for the calendar's first page, back from the record after it.
    void equalsTheSearchList() {
        // m0 is 0 for spans of whole years.
        struct Span {
            std::string text; // the calendar's span
            int y0, m0, y1;   // its first year and month (0: whole years), last year
        };
        for (const Purpose& p : purposes()) {
            const PurposeSearchDef& def = calendarSearch(p);
            // The tool's board name is picked by the kind's value, so BoardKind must count year,
            // month, day, hour from 0.
            const std::string kind =
                std::array{"year", "month", "day", "hour"}[static_cast<std::size_t>(def.kind)];
            // Day and hour boards are paged by month, year boards by twelve years (2026 shows 2026
            // to 2037), and month boards by one year; each list checks today's page, the first
            // page (1900) and a page that reaches 2100.
            const bool monthly = def.kind == BoardKind::day || def.kind == BoardKind::hour;
            const bool yearly = def.kind == BoardKind::year;
            std::vector<Span> spans;
            qsizetype listed = 0; // over the purpose's pages: a test that compares nothing fails
            if (monthly)
                spans = {
                    {"2026/12", 2026, 12, 2026}, {"1900/01", 1900, 1, 1900}, {"2100/12", 2100, 12, 2100}};
            else if (yearly)
                spans = {{"2026", 2026, 0, 2037}, {"1900-1911", 1900, 0, 1911}, {"2095", 2095, 0, 2106}};
            else
                spans = {{"2026", 2026, 0, 2026}, {"1900", 1900, 0, 1900}, {"2099-2100", 2099, 0, 2100}};
            for (const bool female : {false, true}) {
                // The female pass runs only for purposes that define a female set.
                if (female && def.femaleSet.empty()) continue;
                for (const Span& s : spans) {
                    std::vector<std::string> args = {"--calendar", std::string(p.name), s.text};
                    if (female) args.push_back("--female");
                    const Result page = search(args);
                    QCOMPARE(page.status, 0);
                    // The search, from just outside the span.
                    const bool first = s.y0 == 1900;
                    std::string from;
                    // The first page is searched backwards from the day after it: 1900/01 gives
                    // 1900/02/01, and 1900-1911 gives 1912/01/01. Other pages are searched forward
                    // from the day before: 2026/12 gives 2026/11/30, and 2026 gives 2025/12/31.
                    if (first)
                        from = monthly ? (s.m0 == 12
                                              ? std::to_string(s.y0 + 1) + "/01/01"
                                              : QDate(s.y0, s.m0 + 1, 1).toString("yyyy/MM/dd").toStdString())
                                       : std::to_string(s.y1 + 1) + "/01/01";
                    else
                        from = monthly ? QDate(s.y0, s.m0, 1).addDays(-1).toString("yyyy/MM/dd").toStdString()
                                       : std::to_string(s.y0 - 1) + "/12/31";
                    // 400 results are asked for so the list passes the whole span; lines outside
                    // it are dropped below.
                    std::vector<std::string> list = {"--from", from, "--count", "400", std::string(p.name),
                                                     kind};
                    if (first) list.push_back("--back");
                    if (female) list.push_back("--female");
                    const Result r = search(list);
                    QCOMPARE(r.status, 0);
                    QStringList expected;
                    for (const QString& line : lines(r.out)) {
                        const auto [y, m, d] = periodOf(line);
                        (void)d;
                        // A day or hour page keeps only its one month; other pages keep every year
                        // from y0 to y1.
                        const bool inside = monthly ? y == s.y0 && m == s.m0 : y >= s.y0 && y <= s.y1;
                        if (inside) expected << line;
                    }
                    // A backward search lists the latest period first, so it is turned round to
                    // the calendar's order.
                    if (first) std::reverse(expected.begin(), expected.end());
                    listed += expected.size();
                    QCOMPARE(lines(page.out), expected);
                }
            }
            // The sum is taken over both sets and all three pages, so only a purpose whose pages
            // all stay empty fails here.
            QVERIFY2(listed > 0, p.name.data());
        }
    }

    // --json names each period's key, slot and directions as the labels do.
    void jsonPeriods() {
        // Each JSON period, written as its period text, a tab, then "<direction> " for each
        // direction, must equal the same line of the plain output.
        const Result r = search({"--calendar", "--json", "siken", "2026/12"});
        QCOMPARE(r.status, 0);
        const QJsonArray periods = QJsonDocument::fromJson(r.out.toUtf8()).array();
        const QStringList text = lines(search({"--calendar", "siken", "2026/12"}).out);
        QCOMPARE(periods.size(), text.size());
        for (qsizetype i = 0; i < periods.size(); ++i) {
            const QJsonObject o = periods[i].toObject();
            QString labels;
            for (const QJsonValue& d : o["directions"].toArray())
                labels += '<' + d.toString() + QStringLiteral("> ");
            QCOMPARE(o["period"].toString() + '\t' + labels, text[i]);
            QVERIFY(o["key"].toString().startsWith(QStringLiteral("2026/12/")));
            // Every December period's slot must lie from 5 to 11.
            QVERIFY(o["slot"].toInt() >= 5 && o["slot"].toInt() <= 11);
        }
    }

    // Each row gives the arguments and a part of the one-line refusal they must cause.
    void refusals_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("month form") << QStringList{"--calendar", "siken", "2026/13"}
                                    << "期間「2026/13」の月は";
        QTest::newRow("year form") << QStringList{"--calendar", "kekkon", "2026/12"}
                                   << "期間「2026/12」は YYYY";
        QTest::newRow("years backwards")
            << QStringList{"--calendar", "hikkosi", "2030-2020"} << "期間「2030-2020」は";
        QTest::newRow("outside") << QStringList{"--calendar", "siken", "1800/01"}
                                 << "暦には1800年1月がありません";
        QTest::newRow("pdf alone") << QStringList{"--pdf", "x.pdf", "siken", "hour"} << "--pdf は --calendar";
        QTest::newRow("count") << QStringList{"--calendar", "--count", "3", "siken", "2026/12"} << "--count";
    }
    void refusals() {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        std::vector<std::string> a;
        for (const QString& s : args) a.push_back(s.toStdString());
        const Result r = search(a);
        QCOMPARE(r.status, 2);
        QVERIFY2(r.err.contains(said), qPrintable(r.err));
        QCOMPARE(r.err.count('\n'), 1);
    }

    // The events parse back (libical, and Python's icalendar where it is
    // installed) with the periods' times, in Tokyo or UTC; the UIDs are the
    // same in a second export; a search list exports the same events.
    void icsRoundTrip() {
        QTemporaryDir dir;
        const QString tokyo = dir.filePath("t.ics"), utc = dir.filePath("u.ics"),
                      again = dir.filePath("a.ics"), list = dir.filePath("l.ics");
        // Four exports: Tokyo time, UTC, Tokyo again (for UIDs), and a five-period search list
        // starting at 2026/11/30.
        QCOMPARE(search({"--calendar", "--ics", tokyo.toStdString(), "siken", "2026/12"}).status, 0);
        QCOMPARE(search({"--calendar", "--ics", utc.toStdString(), "--utc", "siken", "2026/12"}).status, 0);
        QCOMPARE(search({"--calendar", "--ics", again.toStdString(), "siken", "2026/12"}).status, 0);
        QCOMPARE(
            search({"--ics", list.toStdString(), "--from", "2026/11/30", "--count", "5", "siken", "hour"})
                .status,
            0);
        const QJsonArray periods =
            QJsonDocument::fromJson(search({"--calendar", "--json", "siken", "2026/12"}).out.toUtf8())
                .array();
        // More than five periods, so the five-event list below compares against a longer month.
        QVERIFY(periods.size() > 5);

        struct Event {
            QString uid, summary;
            int y, mo, d, h, endH;
            bool utc;
            QString tzid;
        };
        // Gives no events when the file cannot be opened or parsed, so a missing export fails the
        // count checks below; the parsed tree is freed before returning.
        auto read = [](const QString& file) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly)) return std::vector<Event>{};
            const QByteArray bytes = f.readAll();
            icalcomponent* cal = icalparser_parse_string(bytes.constData());
            std::vector<Event> out;
            if (!cal) return out;
            for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
                 e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT)) {
                icalproperty* start = icalcomponent_get_first_property(e, ICAL_DTSTART_PROPERTY);
                // The TZID parameter sits on DTSTART; with none, tzid stays empty.
                icalparameter* tz = icalproperty_get_first_parameter(start, ICAL_TZID_PARAMETER);
                const icaltimetype s = icalproperty_get_dtstart(start);
                const icaltimetype end = icalcomponent_get_dtend(e);
                out.push_back({QString::fromUtf8(icalcomponent_get_uid(e)),
                               QString::fromUtf8(icalcomponent_get_summary(e)), s.year, s.month, s.day,
                               s.hour, end.hour, icaltime_is_utc(s) != 0,
                               tz ? QString::fromUtf8(icalparameter_get_tzid(tz)) : QString()});
            }
            icalcomponent_free(cal);
            return out;
        };
        const std::vector<Event> t = read(tokyo), u = read(utc), a = read(again), l = read(list);
        QCOMPARE(static_cast<qsizetype>(t.size()), periods.size());
        QCOMPARE(u.size(), t.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            const QJsonObject p = periods[static_cast<qsizetype>(i)].toObject();
            // An event starts at its slot's start hour and lasts two hours: a start at h must end
            // at h + 2.
            const int hour = slotStartHour(p["slot"].toInt());
            const QDate day = QDate::fromString(p["key"].toString(), QStringLiteral("yyyy/MM/dd"));
            QCOMPARE(QDate(t[i].y, t[i].mo, t[i].d), day);
            QCOMPARE(t[i].h, hour);
            QCOMPARE(t[i].endH, hour + 2);
            QCOMPARE(t[i].tzid, QStringLiteral("Asia/Tokyo"));
            QVERIFY(!t[i].utc);
            QStringList words;
            for (const QJsonValue& d : p["directions"].toArray()) words << d.toString();
            QCOMPARE(t[i].summary, QStringLiteral("吉方位：") + words.join(QStringLiteral("・")) +
                                       QStringLiteral("（試験･面接）"));
            // The same moment in UTC.
            const QDateTime jst(day, QTime(hour, 0), QTimeZone("Asia/Tokyo"));
            const QDateTime z = jst.toUTC();
            QVERIFY(u[i].utc);
            QCOMPARE(QDateTime(QDate(u[i].y, u[i].mo, u[i].d), QTime(u[i].h, 0), QTimeZone::utc()), z);
            // UIDs must match between two exports and between the Tokyo and UTC files.
            QCOMPARE(a[i].uid, t[i].uid);
            QCOMPARE(u[i].uid, t[i].uid);
        }
        QCOMPARE(l.size(), 5u);
        for (std::size_t i = 0; i < l.size(); ++i)
            QCOMPARE(l[i].uid, t[i].uid); // the first five of the month

        // The all-day events of a month or year search span their solar
        // month or year: from the day a 節 begins (立春 for a year), as the
        // day table records it, to the day the next one begins.
        CalendarTable days(schema::TableKind::Day);
        // The day table gives each record's 節入り日, the check for where an all-day event may start
        // and end.
        days.open(programFile(QStringLiteral("db")));
        // True when the date has a record whose 節入り日 field equals the date's own month and day.
        auto setuBegins = [&](const icaltimetype& d) {
            const QDate date(d.year, d.month, d.day);
            return days.findKey(date.toString(QStringLiteral("yyyy/MM/dd")).toStdString()) &&
                   days.fieldText("節入り日") == date.toString(QStringLiteral("MM/dd"));
        };
        for (const auto& [purpose, span] : {std::pair{"ninsin", "2026"}, std::pair{"hikkosi", "2026"}}) {
            const QString file = dir.filePath(QStringLiteral("%1.ics").arg(purpose));
            QCOMPARE(search({"--calendar", "--ics", file.toStdString(), purpose, span}).status, 0);
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            icalcomponent* cal = icalparser_parse_string(f.readAll().constData());
            QVERIFY(cal);
            int events = 0;
            for (icalcomponent* e = icalcomponent_get_first_component(cal, ICAL_VEVENT_COMPONENT); e;
                 e = icalcomponent_get_next_component(cal, ICAL_VEVENT_COMPONENT), ++events) {
                const icaltimetype s = icalcomponent_get_dtstart(e), end = icalcomponent_get_dtend(e);
                // Both ends must be DATE values, which is what makes the event all-day.
                QVERIFY(s.is_date && end.is_date);
                QVERIFY2(setuBegins(s) && setuBegins(end), icalcomponent_get_summary(e));
                // daysTo counts from start to end, so a year from one 立春 to the next on the same
                // date gives 365.
                const int length = static_cast<int>(
                    QDate(s.year, s.month, s.day).daysTo(QDate(end.year, end.month, end.day)));
                QVERIFY(std::string(purpose) == "hikkosi" ? length >= 365 && length <= 366
                                                          : length >= 29 && length <= 32);
            }
            QVERIFY(events > 0);
            icalcomponent_free(cal);
        }

        // A second reader: Python's icalendar.
        // Debian's python3-icalendar is the system Python's.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3"))
                                   ? QStringLiteral("/usr/bin/python3")
                                   : QStandardPaths::findExecutable(QStringLiteral("python3"));
        // Without a python3 the second reader is skipped, and the test passes on libical alone.
        if (python.isEmpty()) return;
        QProcess py;
        py.start(python, {QStringLiteral("-c"),
                          QStringLiteral("import sys, icalendar\n"
                                         "c = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())\n"
                                         "for e in c.walk('VEVENT'):\n"
                                         "    print(e['UID'], e.decoded('DTSTART').isoformat())\n"),
                          tokyo});
        QVERIFY(py.waitForFinished(30000));
        // Only a missing module is skipped; any other nonzero exit fails the comparison below.
        if (py.exitCode() != 0 && py.readAllStandardError().contains("No module named")) return;
        QCOMPARE(py.exitCode(), 0);
        const QStringList got = lines(QString::fromUtf8(py.readAllStandardOutput()));
        QCOMPARE(static_cast<std::size_t>(got.size()), t.size());
        for (std::size_t i = 0; i < t.size(); ++i) {
            const QDateTime jst(QDate(t[i].y, t[i].mo, t[i].d), QTime(t[i].h, 0), QTimeZone("Asia/Tokyo"));
            // Python prints the UID and the zoned start, such as "…T09:00:00+09:00", which Qt's
            // ISO form of the same Tokyo time must equal.
            QCOMPARE(got[static_cast<qsizetype>(i)], t[i].uid + ' ' + jst.toString(Qt::ISODate));
        }
    }

    // The printed page: title, span, weekday heads, each day's number and
    // its directions' names in its cell, the footer, all within the paper.
    void printedPage() {
        QTemporaryDir dir;
        // The page is printed with the week starting on Monday and on Sunday; each file is kept in
        // dir.
        for (const bool monday : {true, false}) {
            settings::setWeekStartsMonday(monday);
            const QString pdf = dir.filePath(monday ? "m.pdf" : "s.pdf");
            QCOMPARE(search({"--calendar", "--pdf", pdf.toStdString(), "siken", "2026/12"}).status, 0);
            const QList<test::Word> ws = test::words(pdf);
            QVERIFY(!ws.isEmpty());
            QVERIFY(test::printedAt(ws, QStringLiteral("吉方位"), 10, 8));
            QVERIFY(test::printedAt(ws, QStringLiteral("2026年12月"), 10, 18));
            for (const test::Word& w : ws) {
                // Every word must lie inside the paper, with half a millimetre of slack.
                QVERIFY2(w.box.right() <= Tprntunt::rightEdgeMm + 0.5, qPrintable(w.text));
                QVERIFY2(w.box.left() >= -0.5 && w.box.bottom() <= 287, qPrintable(w.text));
            }
            // The first column's head: 月 or 日; 2026/12/01 is a Tuesday.
            auto at = [&](const QString& text, double minY, double maxY) {
                QList<QRectF> out;
                for (const test::Word& w : ws)
                    if (w.text == text && w.box.top() >= minY && w.box.top() <= maxY) out << w.box;
                return out;
            };
            // Exactly one weekday head in the 26–32 band, and it is the leftmost column.
            const QList<QRectF> heads = at(monday ? QStringLiteral("月") : QStringLiteral("日"), 26, 32);
            QCOMPARE(heads.size(), 1);
            QVERIFY(heads[0].left() < 27);
            // Seven columns share 189 mm from x = 1, each 27 mm wide. Tuesday, the 1st, falls in
            // column 1 when weeks start on Monday and column 2 when they start on Sunday.
            const double colW = 189.0 / 7;
            const int column = monday ? 1 : 2;
            // The first "1" found in the first rows' band is taken as the 1st's day number.
            const QList<QRectF> one = at(QStringLiteral("1"), 32, 80);
            QVERIFY(!one.isEmpty());
            QCOMPARE(static_cast<int>((one[0].left() - 1) / colW), column);
            QVERIFY(test::printedAt(ws, QStringLiteral("(著作)星の鑑定室"), 40, 275));
        }
        // Monday start is restored, and m.pdf, printed with that setting, is read again for the
        // cells.
        settings::setWeekStartsMonday(true);
        // Each period's directions in its day's cell, below its hours.
        const QString pdf = dir.filePath("m.pdf");
        const QList<test::Word> ws = test::words(pdf);
        const QJsonArray periods =
            QJsonDocument::fromJson(search({"--calendar", "--json", "siken", "2026/12"}).out.toUtf8())
                .array();
        for (const QJsonValue& v : periods) {
            const QJsonObject p = v.toObject();
            const int day = p["key"].toString().right(2).toInt();
            // The day's place in a seven-column grid: for the 15th, the index is 15, so column 1
            // and week 2, a cell from x = 28 and y = 104.
            const int index = day - 1 + 1; // 2026/12/01 stands in column 1 (Tuesday) of the first week
            const QRectF cell(1 + (index % 7) * 189.0 / 7, 32 + (index / 7) * 36.0, 189.0 / 7, 36.0);
            const int h = slotStartHour(p["slot"].toInt());
            bool hours = false;
            // The period's hours must be a word starting with its hour and 時 whose top-left corner
            // is in the cell.
            for (const test::Word& w : ws)
                if (w.text.startsWith(QString::number(h) + QStringLiteral("時")) &&
                    cell.contains(w.box.topLeft()))
                    hours = true;
            QVERIFY2(hours, qPrintable(p["period"].toString()));
            for (const QJsonValue& d : p["directions"].toArray()) {
                bool found = false;
                for (const test::Word& w : ws)
                    if (w.text == d.toString() && cell.contains(w.box.center())) found = true;
                QVERIFY2(found, qPrintable(p["period"].toString() + d.toString()));
            }
        }
    }

    // The window's page is the tool's; a click on a period shows that board
    // on the hour screen at its slot, the day table's cursor on its record;
    // ◀ and ▶ turn the month.
    void windowClickShowsTheBoard() {
        Calendar open;
        QVERIFY(open.screens);
        test::FourBoardScreens& screens = *open.screens;
        const TKanMo1& kanmo = open.kanmo;
        // The form gets the four board screens, the shared TKanMo1 and a today callback fixed at
        // 2026-12-10.
        TGoodCalendarForm form(*findPurpose("siken"), screens.byKind(), kanmo, [] { return today; });
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(form.span(), (CalendarSpan{2026, 12, 2026}));
        const QStringList tool = lines(search({"--calendar", "siken", "2026/12"}).out);
        QStringList shown;
        // The window's good cells, each as label, tab, directions, must read exactly as the tool's
        // lines.
        for (const CalendarCell* c : form.calendar().goodCells())
            shown << QString::fromStdString(c->good->label + '\t' +
                                            PurposeSearch::directionsText(c->good->palaces));
        QCOMPARE(shown, tool);

        const int row = screens.day.table()->recNo();
        const CalendarCell* pick = form.calendar().goodCells().at(3);
        // The cell's index is its offset within cells, so goodCells must point into that same
        // storage.
        const int index = static_cast<int>(pick - form.calendar().cells.data());
        form.page->repaint();
        // The page is repainted first; centreOf must give a point with x at least 0 that cellAt
        // maps back to the same cell.
        const QPoint at = form.page->centreOf(index);
        QVERIFY(at.x() >= 0);
        QCOMPARE(form.page->cellAt(at), index);
        QCOMPARE(screens.day.table()->recNo(), row); // filling the page left the cursor where it was
        // The click must move the hour screen to the cell's record and slot and show the same
        // period, not another record.
        QTest::mouseClick(form.page, Qt::LeftButton, {}, at);
        QCOMPARE(screens.hour.table()->current().key(), pick->key);
        QCOMPARE(screens.hour.slot(), pick->good->slot);
        QVERIFY(screens.hour.isVisible());
        QCOMPARE(screens.hour.shown().period.slot, pick->good->slot);
        QCOMPARE(
            QString::fromStdString(PurposeSearch::periodText(BoardKind::hour, screens.hour.shown().period)),
            QString::fromStdString(pick->good->label));
        QVERIFY(!screens.hour.showsOtherRecord());

        // From 2026/12, ▶ gives 2027/1 and two ◀ give 2026/11; the today button returns to
        // 2026/12.
        form.nextButton->click();
        QCOMPARE(form.span(), (CalendarSpan{2027, 1, 2027}));
        QCOMPARE(form.spanLabel->text(), QStringLiteral("2027年1月"));
        form.previousButton->click();
        form.previousButton->click();
        QCOMPARE(form.span(), (CalendarSpan{2026, 11, 2026}));
        form.todayButton->click();
        QCOMPARE(form.span(), (CalendarSpan{2026, 12, 2026}));
        // Before the calendar's first month: said, and the page stays.
        form.showSpan({1900, 1, 1900});
        QVERIFY(errors().isEmpty());
        form.previousButton->click();
        QCOMPARE(errors(), QStringList{QStringLiteral("暦には1899年12月がありません。")});
        QCOMPARE(form.span(), (CalendarSpan{1900, 1, 1900}));
        QCOMPARE(form.calendar().cells.size(), 31u);
        // The list is shared, so it is emptied before moving on.
        errors().clear();
        form.todayButton->click();

        // 印刷 with PDF output: the tool's page.
        QTemporaryDir dir;
        // With PDF output, printing asks the save chooser for a file; the hook records the
        // proposed name and answers with screenPdf.
        selectedPrinter().setOutputFormat(QPrinter::PdfFormat);
        const QString screenPdf = dir.filePath("screen.pdf"), toolPdf = dir.filePath("tool.pdf");
        QString proposed;
        setSaveFileChooser([&](QWidget*, const QString& p) {
            proposed = p;
            return screenPdf;
        });
        form.printButton->click();
        // The hook is cleared so later prints use the normal chooser.
        setSaveFileChooser({});
        QVERIFY(QFileInfo(proposed).fileName().contains(QStringLiteral("2026年12月")));
        QCOMPARE(search({"--calendar", "--pdf", toolPdf.toStdString(), "siken", "2026/12"}).status, 0);
        QVERIFY(test::samePage(test::words(screenPdf), test::words(toolPdf)));

        // The window writes the same events as the tool.
        const QString file = dir.filePath("w.ics"), toolFile = dir.filePath("t.ics");
        TGoodCalendarForm::setIcsFileChooser([&](QWidget*, const QString&) { return file; });
        form.icsButton->click();
        TGoodCalendarForm::setIcsFileChooser({});
        QCOMPARE(search({"--calendar", "--ics", toolFile.toStdString(), "siken", "2026/12"}).status, 0);
        // DTSTAMP records when a file was written, so it differs between the two exports; lines
        // are split on iCalendar's CRLF and the stamp lines dropped.
        auto withoutStamps = [](const QString& f) {
            QFile in(f);
            if (!in.open(QIODevice::ReadOnly)) return QStringList{};
            QStringList out;
            for (const QString& l : QString::fromUtf8(in.readAll()).split(QStringLiteral("\r\n")))
                if (!l.startsWith(QStringLiteral("DTSTAMP"))) out << l;
            return out;
        };
        QVERIFY(!withoutStamps(file).isEmpty());
        QCOMPARE(withoutStamps(file), withoutStamps(toolFile));

        // Escape hides the form.
        QTest::keyClick(&form, Qt::Key_Escape); // as the other secondary windows
        QVERIFY(!form.isVisible());
    }

    // 縁づくり: the switch turns the page to the other set's periods.
    void endukuriSwitch() {
        Calendar open;
        QVERIFY(open.screens);
        test::FourBoardScreens& screens = *open.screens;
        const TKanMo1& kanmo = open.kanmo;
        TGoodCalendarForm form(*findPurpose("endukuri"), screens.byKind(), kanmo, [] { return today; });
        // Month 0 shows the whole year 2020.
        form.showSpan({2020, 0, 2020});
        // The female radio exists only because endukuri defines a female set.
        QVERIFY(form.female);
        auto listed = [&] {
            QStringList out;
            for (const CalendarCell* c : form.calendar().goodCells())
                out << QString::fromStdString(c->good->label + '\t' +
                                              PurposeSearch::directionsText(c->good->palaces));
            return out;
        };
        QCOMPARE(listed(), lines(search({"--calendar", "endukuri", "2020"}).out));
        // The page opens on the 男 set; checking the radio turns it to the 女 set and its periods.
        QCOMPARE(QString::fromStdString(form.calendar().set), QStringLiteral("男"));
        form.female->setChecked(true);
        QCOMPARE(QString::fromStdString(form.calendar().set), QStringLiteral("女"));
        QCOMPARE(listed(), lines(search({"--calendar", "--female", "endukuri", "2020"}).out));

        // From the purpose screen, the calendar opens on the screen's set.
        TPurposeMenu menu(*findPurpose("endukuri"), screens.byKind(), kanmo, [] { return today; });
        // The calendar opened from the purpose screen takes that screen's set and today's whole
        // year as its span.
        menu.female->setChecked(true);
        menu.calendarButton->click();
        QVERIFY(menu.calendarWindow()->isVisible());
        QCOMPARE(QString::fromStdString(menu.calendarWindow()->calendar().set), QStringLiteral("女"));
        QCOMPARE(menu.calendarWindow()->span(), (CalendarSpan{2026, 0, 2026}));
    }
};

// QTEST_MAIN supplies main, which creates the application object the windows need before running
// the slots.
QTEST_MAIN(GoodCalendarPage)
#include "tst_goodcalendar.moc"
