// Every printed page keeps its text within the paper: boards of every kind
// from the generated calendar, each page's texts recorded as they are
// printed (in one PDF held in memory), then the widest pages read back from
// real PDF files with pdftotext -bbox.
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "boardreport.h"
#include "calendartable.h"
#include "detailreport.h"
#include "houitoripage.h"
#include "moment.h"
#include "patterntexts.h"
#include "pdffile.h"
#include "programfile.h"
#include "uifont.h"

using namespace hoshi;

namespace {

struct Silent : MessageSink {
    void information(const std::string&) override {}
};

// A device that takes every byte and keeps none.
class Discard : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 n) override { return n; }
};

// One printed page or run of pages, and what it must keep to.
struct Printed {
    QString what;
    int pages = 0;
    int right = 0;  // the furthest right edge of a text, in dots
    int bottom = 0; // the lowest bottom of a text above the footer, in dots
};

constexpr double mmPerPt = 25.4 / 72.0;

// The furthest right edge (mm from the printable area's left) and the page
// count of a PDF file, read back with pdftotext -bbox.
std::pair<double, int> readBack(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000)) return {1e9, 0};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="[\d.]+" yMin="[\d.]+" xMax="([\d.]+)")re"));
    double right = 0;
    for (auto it = word.globalMatch(html); it.hasNext();)
        right = std::max(right, it.next().captured(1).toDouble() * mmPerPt - 5.0);
    return {right, static_cast<int>(html.count(QStringLiteral("<page ")))};
}

} // namespace

class PageLayout : public QObject {
    Q_OBJECT
    Silent sink;
    TKanMo1 kanmo{sink};
    Calculators calc;
    std::array<std::unique_ptr<CalendarTable>, 3> tables;
    std::vector<BoardSnapshot> boards;

    // The sample: every year board, one month board in 6, one day board in
    // 100 and one hour board in 100 (its slot turning with the day).
    void collect() {
        assignPatternTexts(calc.kyokaku);
        const schema::TableKind kinds[] = {schema::TableKind::Year, schema::TableKind::Month,
                                           schema::TableKind::Day};
        for (std::size_t i = 0; i < 3; ++i) {
            tables[i] = std::make_unique<CalendarTable>(kinds[i]);
            tables[i]->open(programFile(QStringLiteral("db")));
        }
        BoardRun year(BoardKind::year, calc, kanmo), month(BoardKind::month, calc, kanmo),
            day(BoardKind::day, calc, kanmo), hour(BoardKind::hour, calc, kanmo);
        for (int r = 0; r < tables[0]->recordCount(); ++r) boards.push_back(year.run(tables[0]->record(r)));
        for (int r = 0; r < tables[1]->recordCount(); r += 6)
            boards.push_back(month.run(tables[1]->record(r)));
        const CalendarTable& days = *tables[2];
        for (int r = 0; r < days.recordCount(); r += 100) boards.push_back(day.run(days.record(r)));
        for (int r = 50, n = 0; r < days.recordCount(); r += 100, ++n)
            boards.push_back(hour.run(days.record(r), 1 + n % 12));
    }

    // The outer palace of a board with the most pattern lines.
    static PalaceNo busiest(const BoardSnapshot& s) {
        PalaceNo best = 1;
        for (PalaceNo p : outerPalaces)
            if (s.palaces[static_cast<std::size_t>(p)].lines.size() >
                s.palaces[static_cast<std::size_t>(best)].lines.size())
                best = p;
        return best;
    }

    // Paints every page into one PDF in memory, recording each one's texts
    // (and keeping them in `texts` when given).
    std::vector<Printed> printAll(const std::vector<std::pair<QString, PagePainter>>& pages,
                                  std::vector<std::vector<PrintedText>>* texts = nullptr) {
        Discard sinkDevice;
        sinkDevice.open(QIODevice::WriteOnly);
        QPdfWriter writer(&sinkDevice);
        writer.setResolution(600);
        writer.setPageLayout(reportPageLayout());
        QPainter painter(&writer);
        Tprntunt layout;
        layout.prepareLayout(writer);
        std::vector<Printed> out;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (i > 0) layout.newPage(painter);
            std::vector<PrintedText> log;
            layout.recordInto(&log);
            const int first = layout.page();
            pages[i].second(painter, layout);
            layout.recordInto(nullptr);
            Printed p{pages[i].first, layout.page() - first + 1, 0, 0};
            for (const PrintedText& t : log) {
                p.right = std::max(p.right, t.box.right());
                if (t.box.top() < layout.mmDots[Tprntunt::footerMm])
                    p.bottom = std::max(p.bottom, t.box.bottom());
            }
            out.push_back(p);
            if (texts) texts->push_back(std::move(log));
        }
        painter.end();
        return out;
    }

private slots:
    void initTestCase() {
        installFontSubstitutes();
        collect();
        QVERIFY(boards.size() >= 2000);
    }

    // For every board the board report and the detail of one direction in
    // turn and of its busiest palace, for one in four the direction-taking
    // page: no text past 190 mm, none into the footer, each on one page.
    void everyPageWithinThePaper() {
        const ReportFooter footer{QStringLiteral("星倉鑑定所 奇門遁甲 方位学 研究室"),
                                  QStringLiteral("03-1234-5678")};
        std::vector<std::pair<QString, PagePainter>> pages;
        std::vector<BoardReport> reports;
        std::vector<QStringList> houitori;
        std::vector<DetailReport> details;
        reports.reserve(boards.size());
        houitori.reserve(boards.size());
        details.reserve(2 * boards.size());
        int turn = 0;
        for (const BoardSnapshot& s : boards) {
            const QString name = QString::fromStdString(
                std::string(boardKind(s.kind).marker) + "盤 " + s.record->key +
                (s.kind == BoardKind::hour ? " " + std::to_string(s.period.slot) : ""));
            reports.push_back(reportOf(s, footer));
            pages.emplace_back(
                name, [r = &reports.back()](QPainter& p, const Tprntunt& l) { paintBoardReport(p, l, *r); });
            if (turn % 4 == 0) {
                houitori.push_back(houitoriPageOf(s));
                pages.emplace_back(
                    name + QStringLiteral(" 方位取"),
                    [h = &houitori.back()](QPainter& p, const Tprntunt& l) { paintHouitoriPage(p, l, *h); });
            }
            const PalaceNo turning = outerPalaces[static_cast<std::size_t>(turn++ % 8)];
            for (PalaceNo palace : {turning, busiest(s)}) {
                details.push_back(detailReportOf(s, palace, footer));
                pages.emplace_back(
                    name + QStringLiteral(" 詳細 ") + details.back().direction,
                    [d = &details.back()](QPainter& p, const Tprntunt& l) { paintDetailReport(p, l, *d); });
            }
        }
        Tprntunt ruler;
        ruler.prepareLayout(600);
        int detailPages = 0;
        for (const Printed& p : printAll(pages)) {
            QVERIFY2(p.right <= ruler.mmDots[Tprntunt::rightEdgeMm], qPrintable(p.what));
            QVERIFY2(p.bottom <= ruler.mmDots[Tprntunt::footerMm], qPrintable(p.what));
            QVERIFY2(p.pages == 1, qPrintable(p.what + QStringLiteral(": %1 pages").arg(p.pages)));
            detailPages += p.what.contains(QStringLiteral("詳細"));
        }
        QVERIFY(detailPages >= 4000);
    }

    // The pages with the most text, written to files and read back: the
    // PDF's own boxes keep to 190 mm and one page.
    void theFullestPagesReadBack() {
        QTemporaryDir dir;
        std::vector<std::pair<std::size_t, PalaceNo>> fullest; // the boards with the most pattern lines
        for (std::size_t i = 0; i < boards.size(); ++i) fullest.emplace_back(i, busiest(boards[i]));
        auto lines = [this](const std::pair<std::size_t, PalaceNo>& b) {
            return boards[b.first].palaces[static_cast<std::size_t>(b.second)].lines.size();
        };
        std::partial_sort(fullest.begin(), fullest.begin() + 6, fullest.end(),
                          [&](const auto& a, const auto& b) { return lines(a) > lines(b); });
        for (int k = 0; k < 6; ++k) {
            const BoardSnapshot& s = boards[fullest[static_cast<std::size_t>(k)].first];
            DetailReport d = detailReportOf(s, fullest[static_cast<std::size_t>(k)].second, {});
            loadPictures(d);
            const QString file = dir.filePath(QStringLiteral("detail%1.pdf").arg(k));
            Tprntunt layout;
            writeReportPdf(file, layout,
                           [&d](QPainter& p, const Tprntunt& l) { paintDetailReport(p, l, d); });
            const auto [right, pages] = readBack(file);
            QVERIFY2(right <= Tprntunt::rightEdgeMm + 0.2,
                     qPrintable(d.subject + QStringLiteral(": %1 mm").arg(right)));
            QCOMPARE(pages, 1);
        }
    }

    // The moment's lines of an hour board near a slot change and a 節入り at
    // once, with a long place name: above the title, within 190 mm.
    void momentLinesAboveTheTitle() {
        CalendarTable& days = *tables[2];
        const RecordLookup lookup = [&days](const std::string& key) { return days.lookup(key); };
        // 大雪 of 2026 begins at 11:53; on the solar clock at 121.5°E 11:55 is 11:09.
        Moment m{parseMoment("2026/12/07 11:55"), 121.5, Clock::solar,
                 "北海道札幌市中央区北一条西二丁目の事務所の応接室"};
        const MomentBoard moment = boardOfMoment(m, lookup);
        QCOMPARE(moment.near.size(), std::size_t{2});
        QVERIFY(days.findKey(moment.key.date));
        BoardReport r =
            reportOf(BoardRun(BoardKind::hour, calc, kanmo).run(days.current(), moment.key.slot), {});
        addMoment(r, moment);
        QCOMPARE(r.moment.size(), 3);
        std::vector<std::vector<PrintedText>> texts;
        const std::vector<Printed> page = printAll(
            {{QStringLiteral("moment"), [&r](QPainter& p, const Tprntunt& l) { paintBoardReport(p, l, r); }}},
            &texts);
        Tprntunt layout;
        layout.prepareLayout(600); // as printAll prints
        QVERIFY(page.front().right <= layout.mmDots[Tprntunt::rightEdgeMm]);
        int momentTexts = 0;
        for (const PrintedText& t : texts.front()) {
            if (t.box.top() >= layout.titlePos.y()) continue;
            ++momentTexts;
            QVERIFY2(t.box.bottom() < layout.titlePos.y(), qPrintable(t.text));
        }
        QVERIFY(momentTexts >= 3);
    }
};

QTEST_MAIN(PageLayout)
#include "tst_pagelayout.moc"
