/*
 * Turns a TravelPlan into plain PlanPage strings and paints them on one report page. planPageOf
 * does all the formatting: the place lines, the direction line, the warning and the period rows.
 * paintPlanPage then only places those texts with the Tprntunt layout. While painting, it keeps a
 * running y in device dots. Each paragraphOut returns the y below its last line, and period rows
 * stop before any would cross the footer.
 */
#include "planpage.h"

#include <QPainter>

#include "qtext.h"

namespace hoshi {

namespace {

QString placeLine(const QString& role, const Place& place) {
    return QStringLiteral("%1：%2　%3").arg(role, place.name, coordinatesDms(place.coordinates()));
}

} // namespace

PlanPage planPageOf(const TravelPlan& plan, const ReportFooter& footer) {
    PlanPage page;
    page.title = QStringLiteral("   方位計画書");
    const Course& c = plan.course();
    QString direction = QStringLiteral("方位：%1（%2）　距離 %3 km　方位角 %4°")
                            .arg(qs(directionName(c.palace)),
                                 plan.rhumb ? QStringLiteral("航程線") : QStringLiteral("測地線"),
                                 qs(fixed2(c.distanceKm)), qs(azimuthText(c.azimuth)));
    // The magnetic-north reference is added only when the plan's rule has a nonzero declination;
    // with none, the stated azimuth is the only one printed.
    if (plan.way.rule.declination != 0)
        direction += QStringLiteral("（磁北から %1°）").arg(qs(azimuthText(c.reference)));
    page.lines << placeLine(QStringLiteral("出発地"), plan.from)
               << placeLine(QStringLiteral("行き先"), plan.to) << direction;
    page.rose = compassRoseOf(plan);
    if (!plan.way.warning.empty()) page.warning = QStringLiteral("注意：") + qs(plan.way.warning);
    // With no purpose, no period search was made, so the page gets only the note and no heading or
    // rows.
    if (plan.purpose.empty()) {
        page.periodsNote = QStringLiteral("（時期は調べていません）");
    } else {
        page.periodsHeading = QStringLiteral("%1に良い%2（%3）：%4 の次から")
                                  .arg(qs(plan.purpose), qs(boardKind(plan.kind).periodWord),
                                       qs(directionName(plan.toward())), qs(plan.fromDate));
        for (const PlanPeriod& r : plan.periods)
            page.periods.push_back({qs(r.period), qs(r.mark), qs(r.pattern), qs(r.reading)});
        // Running off the calendar wins over the empty case: a search that ran off with no rows
        // shows ranOffText, not "見つかりません".
        if (plan.ranOff)
            page.periodsNote = qs(plan.ranOffText);
        else if (plan.periods.empty())
            page.periodsNote = QStringLiteral("（見つかりません）");
    }
    page.footer = footer;
    return page;
}

void paintPlanPage(QPainter& p, const Tprntunt& layout, const PlanPage& page) {
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    p.setFont(reportFont(16));
    layout.printTitle(p, page.title);

    // Left margin is 10 mm; the place and direction lines start 24 mm down, 6 mm apart, in size
    // 12.
    const int left = layout.mmDots[10];
    int y = layout.mmDots[24];
    p.setFont(reportFont(12));
    for (const QString& line : page.lines)
        y = layout.paragraphOut(p, QPoint(left, y), line, layout.mmDots[6]);

    // The rose box starts at 10 mm and runs to the right edge, from 46 mm down for 80 mm, so it
    // ends at 126 mm. The text below restarts 4 mm under the box, whatever y the lines above
    // reached.
    const QRectF rose(left, layout.mmDots[46], layout.widthFrom(10), layout.mmDots[80]);
    paintCompassRose(p, rose, page.rose);
    y = static_cast<int>(rose.bottom()) + layout.mmDots[4];

    p.setFont(reportFont(11));
    if (!page.warning.isEmpty()) {
        // The warning is dark red; the pen goes back to black so later text is not red.
        p.setPen(QColor(180, 0, 0));
        y = layout.paragraphOut(p, QPoint(left, y), page.warning, layout.mmDots[5]);
        p.setPen(Qt::black);
    }
    y += layout.mmDots[3];

    // Rows must end by footerMm − 6 = 269 mm, leaving room above the footer.
    const int bottom = layout.mmDots[Tprntunt::footerMm - 6];
    if (!page.periodsHeading.isEmpty()) {
        p.setFont(reportFont(12));
        y = layout.paragraphOut(p, QPoint(left, y), page.periodsHeading, layout.mmDots[6]);
    }
    std::size_t shown = 0;
    for (const PlanPage::Row& r : page.periods) {
        // A period is printed whole or not at all: its line and reading must fit.
        p.setFont(reportFont(10));
        // The reading is wrapped with the 10-point metrics and the width from 15 mm it is printed
        // with. The count therefore matches the lines paragraphOut will print.
        const int readingLines =
            static_cast<int>(wrapText(p.fontMetrics(), r.reading, layout.widthFrom(15)).size());
        // A row needs one 6 mm line plus 5 mm per reading line. At 300 dpi with two reading lines
        // that is 71 + 2 × 59 = 189 dots against a bottom of 3177. The first row that does not fit
        // ends the list; no later row is tried.
        if (y + layout.mmDots[6] + readingLines * layout.mmDots[5] > bottom) break;
        p.setFont(reportFont(12));
        QString line = r.period + QStringLiteral("　") + r.mark;
        if (!r.pattern.isEmpty()) line += QStringLiteral("　") + r.pattern;
        y = layout.paragraphOut(p, QPoint(left, y), line, layout.mmDots[6]);
        p.setFont(reportFont(10));
        y = layout.paragraphOut(p, QPoint(layout.mmDots[15], y), r.reading, layout.mmDots[5]);
        ++shown;
    }
    p.setFont(reportFont(11));
    QString note = page.periodsNote;
    // When rows were cut, the count of those not shown replaces periodsNote. For example, 7
    // periods with 5 shown gives "ほかに 2 件".
    if (shown < page.periods.size())
        note = QStringLiteral("（ほかに %1 件。一覧は画面か hoshikura-plan で）")
                   .arg(page.periods.size() - shown);
    // The note is printed at the current y without a fit check.
    if (!note.isEmpty()) layout.paragraphOut(p, QPoint(left, y), note, layout.mmDots[5]);
    p.setPen(Qt::black);
    layout.printFooter(p, page.footer);
}

} // namespace hoshi
