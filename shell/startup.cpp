#include "startup.h"

#include <algorithm>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QThread>
#include <QTranslator>

#include "hoshimidb1.h"
#include "programfile.h"
#include "tuneplayer.h"

namespace hoshi {

bool loadJapaneseTranslations() {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

QString tuneOfTheDay(const QDate& day) {
    return QStringLiteral("BGM%1.wav").arg(dateText(day).at(9));
}

namespace {

// The wait counts on a monotonic tick counter, so it lasts its time also
// when a 32-bit millisecond counter would wrap during it. It keeps the
// window system's events flowing, so that a window manager can map and
// expose the splash and the splash paints; the reader's input waits until
// the main window is up.
void eventfulWait(int ms) {
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        const int left = static_cast<int>(ms - timer.elapsed());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, left);
        QThread::msleep(static_cast<unsigned long>(std::clamp(left, 0, 10)));
    }
}

void playAsync(const QString& file) {
    static TunePlayer* player = nullptr; // plays on after start-up; goes with the application
    if (!player) player = new TunePlayer(qApp);
    player->play(programFile(file));
}

} // namespace

Startup Startup::program() {
    Startup s;
    s.today = [] { return QDate::currentDate(); };
    s.splashWait = eventfulWait;
    s.playTune = playAsync;
    s.screenSize = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->size() : QSize(1024, 768);
    };
    s.calendarFolder = findCalendarFolder();
    return s;
}

} // namespace hoshi
