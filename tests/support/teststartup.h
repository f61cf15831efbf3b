#pragma once
// A start-up whose world is the test's: its date, its calendar, no waiting;
// the tunes asked for and the waits are recorded.

#include <QDate>
#include <QList>
#include <QSize>
#include <QStringList>

#include "startup.h"

namespace hoshi::test {

struct TestStartup {
    QStringList tunes;
    QList<int> waits;
    QSize screen{1024, 768};
    Startup make(const QDate& today, const QString& folder) {
        Startup s;
        s.today = [today] { return today; };
        s.splashWait = [this](int ms) { waits << ms; };
        s.playTune = [this](const QString& f) { tunes << f; };
        s.screenSize = [this] { return screen; };
        s.calendarFolder = folder;
        return s;
    }
};

} // namespace hoshi::test
