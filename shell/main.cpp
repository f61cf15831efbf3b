// Hoshikura: start-up. Title, main window and its creation step, every
// screen made once and hidden, then the main window and the message loop.
#include <QApplication>
#include <QFont>
#include <QMessageBox>

#include "focusring.h"
#include "menu0frm.h"
#include "settings.h"
#include "startup.h"
#include "uifont.h"
#include "workbench.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hoshikura"));
    hoshi::installFontSubstitutes();
    hoshi::loadJapaneseTranslations(); // without them Qt's own buttons stay English
    hoshi::FocusRing focusRing;

    hoshi::Workbench workbench(hoshi::Startup::program());
    workbench.create();
    workbench.menu0frm->show();
    // A settings file that cannot be read is used as defaults and left as it is.
    if (const QString problem = hoshi::settings::problem(); !problem.isEmpty())
        QMessageBox::warning(
            workbench.menu0frm.get(), QStringLiteral("設定ファイル"),
            problem + QStringLiteral("\n設定の既定値（鑑定書のタイトル・電話番号なし）で続けます。"));
    return app.exec();
}
