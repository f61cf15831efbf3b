/*
 * Helpers shared by the read-only memos. They build a memo with a fixed-pitch font, fill it with
 * paragraphs or append one, and read back its lines as displayed after wrapping.
 */
#include "memotext.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace hoshi {

QFont memoFont() {
    QFont f(QStringLiteral("ＭＳ ゴシック"));
    f.setPixelSize(12);
    f.setStyleHint(QFont::Monospace);
    return f;
}

QTextEdit* makeMemo(QWidget* parent, const QRect& geometry) {
    auto* memo = new QTextEdit(parent);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(geometry);
    memo->setReadOnly(true);
    memo->setAcceptRichText(false);
    memo->setFont(memoFont());
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    return memo;
}

QStringList displayedLines(const QTextEdit& memo) {
    QStringList out;
    for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        // A block with no laid-out lines yet is returned whole, as one line.
        if (!layout || layout->lineCount() == 0) {
            out << block.text();
            continue;
        }
        // Each visual line is cut from the block text by its start and length, so a paragraph
        // wrapped in two gives two entries.
        for (int k = 0; k < layout->lineCount(); ++k)
            out << block.text().mid(layout->lineAt(k).textStart(), layout->lineAt(k).textLength());
    }
    return out;
}

void appendLine(QTextEdit& memo, const QString& line) {
    QTextCursor c(memo.document());
    c.movePosition(QTextCursor::End);
    // A block is inserted only if the document already has text, so the first line does not follow
    // an empty one.
    if (!memo.document()->isEmpty()) c.insertBlock();
    c.insertText(line);
}

void setParagraphs(QTextEdit& memo, const QStringList& paragraphs) {
    // Joining with newlines makes each list item one paragraph (block) of the memo.
    memo.setPlainText(paragraphs.join(QLatin1Char('\n')));
    scrollToTop(memo);
}

} // namespace hoshi
