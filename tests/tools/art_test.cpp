/*
 * Checks the picture-painting functions and the asset writers. The title, icon, stem pictures and
 * compass are painted in memory and checked for size, colour variety, chosen pixel colours and how
 * much they differ from each other. writeArt and writeStemPictures are run into a temporary
 * directory, and the files are read back by detected format and by raw BMP header. The helpers
 * sample colours, average channel differences and read the BMP bit depth straight from the header
 * bytes. main picks Qt's offscreen platform unless one is already set and builds a QGuiApplication
 * before any test paints.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "artpainter.h"
#include "pairpictures.h"
#include "stempictures.h"

using namespace hoshi::assets;
using hoshi::pictureNames;

namespace {

// Counts distinct QRgb values on every second pixel in each direction, a quarter of the pixels, as
// a cheap measure of richness; a 612×562 image gives 306×281 samples. QRgb includes alpha, so one
// colour at two alpha values counts twice.
int distinctColours(const QImage& img) {
    QSet<QRgb> colours;
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2) colours.insert(img.pixel(x, y));
    return static_cast<int>(colours.size());
}

// Mean absolute difference per channel, 0 … 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    }
    // Divides by three channels times the pixel count, so identical images give 0 and all-black
    // against all-white gives 255. The loops use a's bounds for b as well, so b must be at least
    // as large as a.
    return sum / (3.0 * a.width() * a.height());
}

// Bits per pixel from the BMP info header.
int bmpBitCount(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    // The 14-byte file header plus the info header puts the bit-count field at offsets 28–29, so
    // 30 bytes are the fewest needed. A file that cannot be opened, is shorter, or lacks the "BM"
    // signature gives -1.
    const QByteArray head = f.read(30);
    if (head.size() < 30 || !head.startsWith("BM")) return -1;
    // The field is a little-endian 16-bit value: byte 28 is the low byte and byte 29 is shifted up
    // by 8, so bytes 0x18, 0x00 give 24.
    return static_cast<unsigned char>(head[28]) | static_cast<unsigned char>(head[29]) << 8;
}

QString fileName(std::string_view name) {
    // Latin-1 maps each byte to one character, then ".bmp" is appended, so "kawa" becomes
    // "kawa.bmp".
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) + ".bmp";
}

} // namespace

TEST(Art, TitleIsAFullPicture) {
    const QImage img = paintTitle();
    EXPECT_EQ(img.size(), QSize(612, 562));
    EXPECT_GT(distinctColours(img), 2000);
}

TEST(Art, TitleLeavesTheVersionCornerPlain) {
    const QImage img = paintTitle();
    double sum = 0, sq = 0;
    int n = 0;
    // Samples the 90×30 block from (490,50) to (579,79). It must be dark on average and nearly
    // flat, with a standard deviation under 8, computed as sqrt(E[v²] − mean²).
    for (int y = 50; y < 80; ++y) {
        for (int x = 490; x < 580; ++x) {
            const double v = qGray(img.pixel(x, y));
            sum += v;
            sq += v * v;
            ++n;
        }
    }
    const double mean = sum / n;
    EXPECT_LT(mean, 60) << "white text must stand out";
    EXPECT_LT(std::sqrt(sq / n - mean * mean), 8);
}

TEST(Art, IconIsOpaqueInsideAndReadableSmall) {
    const QImage img = paintIcon();
    EXPECT_EQ(img.size(), QSize(256, 256));
    // The corner must be fully transparent and the centre fully opaque, so the icon's shape is cut
    // out of a transparent square.
    EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(img.pixel(128, 128)), 255);
    // After smooth scaling to 32×32, the 16×16 samples must still hold more than 40 colours.
    const QImage small = img.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_GT(distinctColours(small), 40);
}

TEST(Art, WritesBmpAndPng) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // writeArt must produce both title.bmp and hoshikura.png in the given folder. QImageReader
    // reports the format it detects for each file.
    writeArt(dir.path());
    QImageReader bmp(dir.filePath("title.bmp"));
    EXPECT_EQ(bmp.format(), "bmp");
    const QImage title = bmp.read();
    EXPECT_EQ(title.size(), QSize(612, 562));
    EXPECT_GT(distinctColours(title), 2000);
    QImageReader png(dir.filePath("hoshikura.png"));
    EXPECT_EQ(png.format(), "png");
    const QImage icon = png.read();
    EXPECT_EQ(icon.size(), QSize(256, 256));
    EXPECT_GT(distinctColours(icon), 100);
}

TEST(StemPictures, EveryNameGivesAFullPicture) {
    // Each name in pictureNames must paint a 220×127 picture with more than 150 sampled colours.
    // The name goes into the failure message.
    for (const std::string_view name : pictureNames) {
        const QImage img = paintStemPicture(name);
        EXPECT_EQ(img.size(), QSize(220, 127)) << name;
        EXPECT_GT(distinctColours(img), 150) << name;
    }
    // Painting the same name twice gives equal images, and a name outside the list throws
    // std::invalid_argument.
    EXPECT_EQ(paintStemPicture("kawa"), paintStemPicture("kawa"));
    EXPECT_THROW(paintStemPicture("unknown"), std::invalid_argument);
}

TEST(StemPictures, AreClearlyDifferentFromEachOther) {
    std::vector<QImage> pictures;
    for (const std::string_view name : pictureNames) pictures.push_back(paintStemPicture(name));
    // Each unordered pair is compared once because j starts at i + 1, so 4 names would give 6
    // comparisons.
    for (std::size_t i = 0; i < pictures.size(); ++i)
        for (std::size_t j = i + 1; j < pictures.size(); ++j)
            EXPECT_GT(meanDifference(pictures[i], pictures[j]), 12.0)
                << pictureNames[i] << " vs " << pictureNames[j];
}

TEST(StemPictures, CompassHasSouthAtTheTop) {
    const QImage img = paintCompass();
    EXPECT_EQ(img.size(), QSize(130, 130));
    // In the 130×130 compass the centre is at (65,65). The pixel 30 above it must be clearly red
    // and the one 30 below it clearly blue.
    const QRgb south = img.pixel(65, 35), north = img.pixel(65, 95);
    EXPECT_GT(qRed(south), qBlue(south) + 60);
    EXPECT_GT(qBlue(north), qRed(north) + 30);
}

TEST(StemPictures, WritesThirtyThree24BitBmps) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeStemPictures(dir.path());
    // Expects the compass plus one file per picture name.
    EXPECT_EQ(QDir(dir.path()).entryList({"*.bmp"}, QDir::Files).size(), 33);
    std::vector<std::pair<QString, QSize>> expected{{"compass.bmp", QSize(130, 130)}};
    for (const std::string_view name : pictureNames) expected.emplace_back(fileName(name), QSize(220, 127));
    for (const auto& [file, size] : expected) {
        const QString path = dir.filePath(file);
        // The depth is read from the raw header because loading through QImage would not show the
        // on-disk bit depth.
        EXPECT_EQ(bmpBitCount(path), 24) << file.toStdString();
        const QImage img(path, "BMP");
        EXPECT_EQ(img.size(), size) << file.toStdString();
    }
    // The file read back must equal the in-memory painting once both are in RGB32, so writing is
    // pixel-exact in that format.
    EXPECT_EQ(QImage(dir.filePath("taiboku.bmp")),
              paintStemPicture("taiboku").convertToFormat(QImage::Format_RGB32));
}

// The pictures the pair table names are the stem pictures the assets build
// writes: each one it names exists, and each one written is named.
TEST(StemPictures, PairTableNamesEveryAssetAndNoOther) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    writeStemPictures(dir.path());
    QStringList written = QDir(dir.path()).entryList({"*.bmp"}, QDir::Files);
    written.removeAll(QStringLiteral("compass.bmp"));
    const QSet<QString> assets(written.begin(), written.end());
    QSet<QString> named;
    for (hoshi::StemNo heaven = 1; heaven <= 10; ++heaven)
        for (hoshi::StemNo earth = 1; earth <= 10; ++earth) {
            const auto [h, e] = hoshi::pairPictures(heaven, earth);
            for (const std::string_view name : {h, e}) {
                EXPECT_TRUE(assets.contains(fileName(name))) << name << " of pair " << heaven << "," << earth;
                named.insert(fileName(name));
            }
        }
    for (const QString& file : assets)
        EXPECT_TRUE(named.contains(file)) << file.toStdString() << " is in no pair";
    EXPECT_EQ(assets.size(), 32);
}

int main(int argc, char** argv) {
    // Offscreen is chosen only when the environment names no platform, so the tests run without a
    // display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
