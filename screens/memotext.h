#pragma once
// The read-only memos of the detail and direction-taking windows: their
// font, and their lines as they display them.

#include <QFont>
#include <QRect>
#include <QScrollBar>
#include <QStringList>
#include <QTextCursor>

class QTextEdit;
class QWidget;

namespace hoshi {

// "ＭＳ ゴシック" at 12 pixels, fixed pitch.
QFont memoFont();

// A read-only memo with a vertical scroll bar, breaking its lines at its width.
QTextEdit* makeMemo(QWidget* parent, const QRect& geometry);

// A memo's lines as it displays them.
QStringList displayedLines(const QTextEdit& memo);

// Appends a line (a paragraph) at the end of a memo.
void appendLine(QTextEdit& memo, const QString& line);

// Shows a text box's first line, its cursor at the start.
template <typename TextBox> void scrollToTop(TextBox& box) {
    box.moveCursor(QTextCursor::Start);
    box.verticalScrollBar()->setValue(0);
}

// Sets a memo's paragraphs and scrolls to the first line.
void setParagraphs(QTextEdit& memo, const QStringList& paragraphs);

} // namespace hoshi
