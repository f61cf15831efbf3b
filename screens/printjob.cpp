/*
 * printReport sends one report page either to the selected printer or to a PDF file. It chooses
 * the PDF path when no printer is installed or the selected printer's output format is PDF. The
 * PDF path asks for a file name through the chooser that was set, or through QFileDialog when none
 * is set. It then remembers that file's folder and hands the writing to writeReportPdf. The
 * printer path paints the page through paintPage and turns a failed begin or end into an Error.
 * The chooser and the remembered folder are function-local statics shared by every call.
 */
#include "printjob.h"
#include "busycursor.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "boardreport.h"
#include "errors.h"
#include "prntunt.h"
#include "selectedprinter.h"

namespace hoshi {

namespace {

SaveFileChooser& chooser() {
    static SaveFileChooser c;
    return c;
}

QString& lastFolder() {
    static QString folder;
    return folder;
}

QString askFile(QWidget* parent, const QString& proposed) {
    // An empty std::function converts to false, which is how an empty chooser falls back to the
    // real dialog.
    if (chooser()) return chooser()(parent, proposed);
    return QFileDialog::getSaveFileName(parent, QStringLiteral("鑑定表を PDF ファイルに保存"), proposed,
                                        QStringLiteral("PDF ファイル (*.pdf)"));
}

// Error messages are built from std::string, so printer names are converted to UTF-8 here.
std::string text(const QString& s) {
    return s.toStdString();
}

// Paints one page on a begun painter; on an error the job is abandoned.
template <typename Device, typename Abort>
void paintPage(QPainter& painter, Device& device, Tprntunt& layout, const PagePainter& paint, Abort abort) {
    try {
        layout.prepareLayout(device);
        paint(painter, layout);
    } catch (...) {
        // The device is aborted before the painter is ended, and the exception is rethrown
        // unchanged so the caller sees the original error.
        abort();
        painter.end();
        throw;
    }
}

} // namespace

QString reportFolder() {
    // The folder is remembered only after a save dialog returns a name, so a cancelled dialog
    // leaves it as it was.
    if (!lastFolder().isEmpty()) return lastFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists()) return documents;
    return QDir::homePath();
}

void setSaveFileChooser(SaveFileChooser c) {
    chooser() = std::move(c);
}

bool printReport(QWidget* parent, Tprntunt& layout, const QString& proposedPdfName,
                 const PagePainter& paint) {
    QPrinter& printer = selectedPrinter();
    if (QPrinterInfo::availablePrinterNames().isEmpty() || printer.outputFormat() == QPrinter::PdfFormat) {
        QString file = askFile(parent, QDir(reportFolder()).filePath(proposedPdfName));
        if (file.isEmpty()) return false;
        // "report" becomes "report.pdf", while "report.PDF" is kept as typed because the test
        // ignores case.
        if (!file.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) file += QStringLiteral(".pdf");
        lastFolder() = QFileInfo(file).absolutePath();
        BusyCursor busy;
        writeReportPdf(file, layout, paint);
        return true;
    }
    BusyCursor busy;
    printer.setPageOrientation(QPageLayout::Portrait);
    // The document name drops only the last suffix: "a.b.pdf" gives "a.b".
    printer.setDocName(QFileInfo(proposedPdfName).completeBaseName());
    QPainter painter;
    if (!painter.begin(&printer))
        throw Error("プリンタ「" + text(printer.printerName()) + "」で印刷を始められません。");
    paintPage(painter, printer, layout, paint, [&printer] { printer.abort(); });
    // end() reports whether the job finished; false is turned into an Error naming the printer.
    if (!painter.end())
        throw Error("プリンタ「" + text(printer.printerName()) + "」で印刷できませんでした。");
    return true;
}

} // namespace hoshi
