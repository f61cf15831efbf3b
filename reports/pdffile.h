#pragma once
// A report page written into a PDF file, whole or not at all: the page is
// made in memory, written to a new file beside the target and renamed over
// it only when every byte is on disk, so a failed write keeps the earlier
// file and is reported.

#include <QString>
#include <functional>

class QPainter;

namespace hoshi {

class Tprntunt;

// Paints the pages of a report; the layout is prepared for the painter's device.
using PagePainter = std::function<void(QPainter&, const Tprntunt&)>;

// Writes the report into a PDF file (A4, the fonts embedded); a link to a
// file replaces the file it names. Throws Error naming the file and the
// reason when it cannot be written, a target that is not a regular file
// included; the file is then as it was.
void writeReportPdf(const QString& file, Tprntunt& layout, const PagePainter& paint);

// The bytes of the report's PDF.
QByteArray reportPdf(const QString& title, Tprntunt& layout, const PagePainter& paint);

} // namespace hoshi
