// hoshikura-search: the periods a purpose screen would find, from the
// command line. The Qt application is there for the calendar store and,
// for a calendar page (--pdf), the fonts.
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>

#include "programfile.h"
#include "searchtool.h"
#include "settings.h"
#include "uifont.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::unique_ptr<QCoreApplication> app;
    if (std::find(args.begin(), args.end(), "--pdf") != args.end()) {
        // A page needs fonts, not a screen.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
            qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
        hoshi::installFontSubstitutes();
        if (const QString problem = hoshi::settings::problem(); !problem.isEmpty())
            std::cerr << "hoshikura-search: 注意：" << problem.toStdString()
                      << "（フッターなしで印刷します）\n";
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return hoshi::tool::runSearchTool(args, std::cout, std::cerr, hoshi::findCalendarFolder(args),
                                      QDate::currentDate());
}
