// hoshikura-art OUTDIR: writes title.bmp, hoshikura.png, compass.bmp and the
// stem pictures (NAME.bmp) into OUTDIR.
// hoshikura-art --icons OUTDIR: writes the icon at the desktop's sizes as
// OUTDIR/NxN/apps/hoshikura.png (the hicolor theme's layout).

#include <QGuiApplication>

#include <QDir>

#include <cstring>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "artpainter.h"
#include "stempictures.h"

namespace {

// For each size this creates NxN/apps and saves the icon there; a failed mkpath or save throws
// runtime_error, which main turns into exit status 1, and sizes written before the failure stay on
// disk.
void writeIcons(const QString& dir) {
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString folder = QStringLiteral("%1/%2x%2/apps").arg(dir).arg(size);
        const QString file = folder + QStringLiteral("/hoshikura.png");
        if (!QDir().mkpath(folder)) throw std::runtime_error("cannot create " + folder.toStdString());
        if (!hoshi::assets::paintIcon(size).save(file, "PNG"))
            throw std::runtime_error("cannot write " + file.toStdString());
    }
}

} // namespace

int main(int argc, char** argv) {
    // --icons is recognised only as the first of exactly two arguments; any other count than one
    // plain OUTDIR prints the usage and exits with 2.
    const bool icons = argc == 3 && std::strcmp(argv[1], "--icons") == 0;
    if (argc != 2 && !icons) {
        std::cerr << "usage: hoshikura-art OUTDIR\n       hoshikura-art --icons OUTDIR\n";
        return 2;
    }
    // Falls back to the offscreen platform so painting works without a display; it has to be set
    // before QGuiApplication is built, and a platform the caller already set is kept.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    try {
        // OUTDIR is the last argument in both forms.
        const QString dir = QString::fromLocal8Bit(argv[argc - 1]);
        if (icons) {
            writeIcons(dir);
        } else {
            hoshi::assets::writeArt(dir);
            hoshi::assets::writeStemPictures(dir);
        }
    } catch (const std::exception& e) {
        std::cerr << "hoshikura-art: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
