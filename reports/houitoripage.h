#pragma once
// The direction-taking page (方位取りの時期): the text of a board's
// direction-taking conditions as paragraphs, made from the board's
// snapshot, and its painter.

#include <QStringList>

#include "boardrun.h"

class QPainter;

namespace hoshi {

class Tprntunt;

// The paragraphs of the direction-taking text of a board read from its
// record; Error for a board not read from a record.
QStringList houitoriPageOf(const BoardSnapshot& s);

// The paragraphs from (10 mm, 30 mm) in "ＭＳ ゴシック" 12, broken at the
// right edge, lines 5 mm apart; no title, no footer.
void paintHouitoriPage(QPainter& p, const Tprntunt& layout, const QStringList& paragraphs);

} // namespace hoshi
