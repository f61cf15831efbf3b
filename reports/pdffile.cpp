/*
 * Renders report pages into an in-memory PDF at 600 dpi and writes it to a file. reportPdf
 * prepares the layout for the writer before the page painter runs; writeReportPdf builds the whole
 * document first, then replaces the file, turning file errors into Error.
 */
#include "pdffile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>

#include "boardreport.h"
#include "errors.h"
#include "filereplace.h"
#include "prntunt.h"

namespace hoshi {

QByteArray reportPdf(const QString& title, Tprntunt& layout, const PagePainter& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer lives only inside this block, so it is gone before the buffer's bytes are
        // returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageLayout(reportPageLayout());
        writer.setCreator(QStringLiteral("Hoshikura"));
        writer.setTitle(title);
        QPainter painter;
        if (!painter.begin(&writer)) throw Error("PDF を作れません。");
        try {
            layout.prepareLayout(writer);
            paint(painter, layout);
        } catch (...) {
            // Ends the painter before rethrowing, so no painter is left active on the writer when
            // the block unwinds.
            painter.end();
            throw;
        }
        if (!painter.end()) throw Error("PDF を作れません。");
    }
    return buffer.data();
}

void writeReportPdf(const QString& file, Tprntunt& layout, const PagePainter& paint) {
    if (file.isEmpty()) throw Error("PDF のファイル名が空です。");
    // The PDF title is the file name without its last suffix, e.g. plan.v2.pdf → plan.v2.
    const QByteArray pdf = reportPdf(QFileInfo(file).completeBaseName(), layout, paint);
    try {
        replaceFile(QFile::encodeName(file).toStdString(),
                    std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())), Links::follow);
    } catch (const FileError& e) {
        throw Error("PDF ファイルを書けませんでした。" + std::string(e.what()));
    }
}

} // namespace hoshi
