/*
 * Turns a board's direction-taking conditions into paragraphs and paints them one under another.
 */
#include "houitoripage.h"

#include <QPainter>

#include "prntunt.h"
#include "qtext.h"

namespace hoshi {

QStringList houitoriPageOf(const BoardSnapshot& s) {
    if (!s.record) throw Error("方位取りの時期には暦から読んだ盤が必要です。");
    QStringList out;
    for (const std::string& line : houitoriLines(s.kind, s.houitori)) out << qs(line);
    return out;
}

void paintHouitoriPage(QPainter& p, const Tprntunt& layout, const QStringList& paragraphs) {
    p.setBrush(Qt::white);
    p.setPen(Qt::black);
    p.setFont(reportFont(12));
    int y = layout.mmDots[30];
    for (const QString& paragraph : paragraphs)
        y = layout.paragraphOut(p, QPoint(layout.mmDots[10], y), paragraph, layout.mmDots[5]);
}

} // namespace hoshi
