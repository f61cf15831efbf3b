#pragma once
// A print job of one report page: on the printer chosen with "プリンタ設定",
// without a dialog, portrait; or, when no printer is installed or PDF
// output was chosen, into a PDF file that a save dialog names. The
// hourglass shows while the page is made; a failing job is abandoned and
// its error thrown.

#include <QString>
#include <functional>

#include "pdffile.h"

class QWidget;

namespace hoshi {

// Returns false when the reader cancelled the save dialog. Throws Error
// when the job cannot be begun or finished.
bool printReport(QWidget* parent, Tprntunt& layout, const QString& proposedPdfName, const PagePainter& paint);

// The folder a save dialog proposes: the folder saved into last, at first
// the Documents folder, or the home folder when there is none.
QString reportFolder();

// The save dialog: given the proposed path, the chosen path ("" for
// cancel). Tests put in their own; an empty chooser restores the dialog.
using SaveFileChooser = std::function<QString(QWidget* parent, const QString& proposedPath)>;
void setSaveFileChooser(SaveFileChooser chooser);

} // namespace hoshi
