// hoshikura-plan: the direction of a destination and the next good periods
// toward it. The Qt application is there for the calendar store and, for a
// plan page, the fonts.
#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <algorithm>
#include <iostream>
#include <memory>

#include "plantool.h"
#include "programfile.h"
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
            std::cerr << "hoshikura-plan: 注意：" << problem.toStdString()
                      << "（フッターなしで印刷します）\n";
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    return hoshi::tool::runPlanTool(args, std::cout, std::cerr, hoshi::findCalendarFolder(args),
                                    QDate::currentDate());
}
