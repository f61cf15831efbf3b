#include "toolapplication.h"

#include <QGuiApplication>
#include <algorithm>
#include <ostream>

#include "settings.h"
#include "uifont.h"

namespace hoshi::tool {

std::unique_ptr<QCoreApplication> toolApplication(int& argc, char** argv,
                                                  const std::vector<std::string>& args, std::ostream& err,
                                                  const char* program) {
    if (std::find(args.begin(), args.end(), "--pdf") == args.end())
        return std::make_unique<QCoreApplication>(argc, argv);
    // A report needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    auto app = std::make_unique<QGuiApplication>(argc, argv);
    installFontSubstitutes();
    // The footer comes from the settings file; one that cannot be read prints none.
    if (const QString problem = settings::problem(); !problem.isEmpty())
        err << program << ": 注意：" << problem.toStdString() << "（フッターなしで印刷します）\n";
    return app;
}

} // namespace hoshi::tool
