/*
 * Makes the screens' fonts and maps both Gothic families to IPA faces in Qt's substitution table,
 * so named families fall back where the system lacks them.
 */
#include "uifont.h"

#include <QStringList>

namespace hoshi {

QFont uiFont(int pointSize) {
    QFont font;
    font.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic")});
    font.setPointSize(pointSize);
    return font;
}

QFont pixelFont(int px, bool bold, const QString& family) {
    QFont f(family);
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"));
    // The substitution table is process-wide, so it also covers reportFont's family.
    QFont::insertSubstitution(QStringLiteral("ＭＳ ゴシック"), QStringLiteral("IPAGothic"));
}

} // namespace hoshi
