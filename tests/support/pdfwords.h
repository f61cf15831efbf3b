#pragma once
// The words of a printed PDF, read back with pdftotext -bbox, each with its
// box in millimetres from the printable area's origin (the report pages
// have 5 mm margins).

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QString>

namespace hoshi::test {

struct Word {
    QString text;
    QRectF box;
};

inline constexpr double pageMargin = 5.0;

inline QList<Word> words(const QString& pdf) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<Word> out;
    const double mmPerPt = 25.4 / 72.0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const QPointF a(m.captured(1).toDouble() * mmPerPt - pageMargin,
                        m.captured(2).toDouble() * mmPerPt - pageMargin);
        const QPointF b(m.captured(3).toDouble() * mmPerPt - pageMargin,
                        m.captured(4).toDouble() * mmPerPt - pageMargin);
        out << Word{m.captured(5).replace(QStringLiteral("&amp;"), QStringLiteral("&")), QRectF(a, b)};
    }
    return out;
}

// The word with this text whose top-left is within 1.5 mm of (x, y) mm.
inline bool printedAt(const QList<Word>& ws, const QString& text, double x, double y) {
    for (const Word& w : ws)
        if (w.text == text && std::abs(w.box.left() - x) < 1.5 && std::abs(w.box.top() - y) < 1.5)
            return true;
    return false;
}

// The same words at the same places (to 0.05 mm).
inline bool samePage(const QList<Word>& a, const QList<Word>& b) {
    if (a.isEmpty() || a.size() != b.size()) return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i].text != b[i].text || std::abs(a[i].box.left() - b[i].box.left()) >= 0.05 ||
            std::abs(a[i].box.top() - b[i].box.top()) >= 0.05)
            return false;
    return true;
}

} // namespace hoshi::test
