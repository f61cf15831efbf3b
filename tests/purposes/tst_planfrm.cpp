// The planner: the direction of a stored or typed destination on the
// compass, the periods toward it as hoshikura-search --toward lists them, a
// click showing the board, the places kept, and the printed plan.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>
#include <sstream>

#include "boardscreens.h"
#include "calendartable.h"
#include "catalogue.h"
#include "errorbox.h"
#include "patterntexts.h"
#include "pdfwords.h"
#include "places.h"
#include "planfrm.h"
#include "printjob.h"
#include "prntunt.h"
#include "programfile.h"
#include "searchtool.h"
#include "selectedprinter.h"
#include "settings.h"

using namespace hoshi;

namespace {

// Holds every text the error-box handler receives, so tests can check it for emptiness, size or
// its last entry. Each Planner constructor clears it.
QStringList& errors() {
    static QStringList e;
    return e;
}

// Drops information messages, so the TKanMo1 built on it reports nothing while the tests run.
struct NoSink : MessageSink {
    void information(const std::string&) override {}
};

// The generated calendar, the four board screens and a planner on them.
struct Planner {
    // A fresh temporary folder per Planner. The places and plan choices saved during one test
    // start empty and vanish with it.
    QTemporaryDir settingsDir;
    Thoshimidb1 store;
    Calculators calc;
    NoSink sink;
    // Built from sink, so sink must be declared above it: members are constructed in declaration
    // order.
    TKanMo1 kanmo{sink};
    // screens and w are built in the constructor body, after the database exists. w is declared
    // last, so it is destroyed before the layout and screens it was given.
    std::unique_ptr<test::FourBoardScreens> screens;
    Tprntunt layout;
    std::unique_ptr<Tplanfrm> w;

    // The settings folder is set first, so that places::save writes the two places (自宅 as home)
    // into the temporary folder. The fixed today of 2026/12/10 makes every search start on the
    // same date.
    Planner() {
        settings::setFolder(settingsDir.path());
        places::save({{QStringLiteral("自宅"), 35.6812, 139.7671, true},
                      {QStringLiteral("ニューヨーク"), 40.7128, -74.0060, false}});
        assignPatternTexts(calc.kyokaku);
        // hoshimidb1Create returns an error text on failure. qFatal stops the whole run, since no
        // check after it could pass.
        if (auto e = store.hoshimidb1Create(programFile(QStringLiteral("db")), computeBoards))
            qFatal("%s", qPrintable(*e));
        screens = std::make_unique<test::FourBoardScreens>(calc, kanmo, store);
        w = std::make_unique<Tplanfrm>(screens->byKind(), kanmo, &layout, programFile(QStringLiteral("db")),
                                       [] { return QDate(2026, 12, 10); });
        // Error boxes land in errors() instead of opening modal dialogs. Clearing afterwards
        // starts each test with an empty list.
        setErrorBoxHandler([](QWidget*, const QString& text) { errors() << text; });
        errors().clear();
    }
    // Restores the default error box and unsets the folder before settingsDir deletes its
    // directory.
    ~Planner() {
        setErrorBoxHandler(nullptr);
        settings::setFolder({});
    }
};

// Answers the next modal dialog: a message box with Yes, an input dialog with `text`.
void answerNextDialog(const QString& text = {}) {
    // A zero-delay timer fires once an event loop spins, here inside the modal loop the next click
    // opens. Call this before that click. A widget that is neither kind is left open.
    QTimer::singleShot(0, [text] {
        QWidget* w = QApplication::activeModalWidget();
        if (auto* box = qobject_cast<QMessageBox*>(w)) box->button(QMessageBox::Yes)->click();
        if (auto* input = qobject_cast<QInputDialog*>(w)) {
            input->setTextValue(text);
            input->accept();
        }
    });
}

// Chooses a purpose's search by its caption and period word.
void choose(Tplanfrm& w, const char* purpose, const char* period) {
    // findPurpose's result is used unchecked, so the purpose name must exist in the catalogue.
    const std::string_view caption = findPurpose(purpose)->caption;
    // Entries read caption + "：良い" + period word. findText gives -1 when none matches, and QVERIFY
    // then returns from choose alone.
    const int i =
        w.purposeBox->findText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())) +
                               QStringLiteral("：良い") + QString::fromUtf8(period));
    QVERIFY(i >= 0);
    w.purposeBox->setCurrentIndex(i);
}

} // namespace

class PlanScreen : public QObject {
    Q_OBJECT

private slots:
    // Origin and destination give a direction, a search toward it must match the command-line
    // tool, a click shows a board, and changing an option clears the result.
    void showsTheWayAndThePeriodsTowardIt() {
        Planner p;
        QCOMPARE(p.w->fromBox->currentText(), QStringLiteral("自宅")); // the home is the default origin
        p.w->toBox->setCurrentText(QStringLiteral("ニューヨーク"));
        p.w->directionButton->click();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join('\n')));
        QVERIFY(p.w->plan());
        QCOMPARE(p.w->plan()->toward(), 7); // 北東
        QVERIFY(p.w->warningLabel->text().contains(
            QStringLiteral("測地線（最短の道）では北東、航程線（一定の方位）では東")));
        // The rose is painted with the geodesic's red line.
        const QImage rose = p.w->compass->grab().toImage();
        bool red = false;
        for (int y = 0; y < rose.height() && !red; ++y)
            for (int x = 0; x < rose.width() && !red; ++x) red = rose.pixelColor(x, y) == QColor(200, 0, 0);
        QVERIFY(red);

        choose(*p.w, "syodan", "時刻");
        p.w->fromDate->setDate(QDate(2026, 12, 10));
        p.w->countBox->setValue(4);
        p.w->searchButton->click();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join('\n')));
        // Runs the search tool in-process with the planner's inputs: 4 periods from 2026/12/10,
        // toward 北東, for syodan hours. The planner's rows must equal its output exactly.
        std::ostringstream out, err;
        QCOMPARE(tool::runSearchTool(
                     {"--count", "4", "--from", "2026/12/10", "--toward", "北東", "syodan", "hour"}, out, err,
                     programFile(QStringLiteral("db")), QDate(2026, 12, 10)),
                 0);
        QString listed;
        QCOMPARE(p.w->periodList->rowCount(), 4);
        // Each row is rebuilt as column 0, a tab, column 3, a space and a newline, to be compared
        // with the tool's lines.
        for (int r = 0; r < 4; ++r)
            listed +=
                p.w->periodList->item(r, 0)->text() + '\t' + p.w->periodList->item(r, 3)->text() + " \n";
        QCOMPARE(listed, QString::fromStdString(out.str()));
        QVERIFY(p.w->periodsHeading->text().startsWith(QStringLiteral("商談･会議に良い時刻（北東）")));

        // A click shows that period's board on the hour screen.
        p.w->periodClick(2);
        const PlanPeriod& period = p.w->plan()->periods[2];
        QCOMPARE(p.screens->hour.table()->current().key(), period.key);
        QCOMPARE(p.screens->hour.slot(), period.slot);
        QCOMPARE(p.screens->hour.shown().record->key, period.key);
        QCOMPARE(QString::fromStdString(std::string(p.screens->hour.shown().palaces[7].reading)),
                 QString::fromStdString(period.reading));

        // A changed option recomputes the way: the rhumb line's direction (東).
        p.w->rhumbLine->setChecked(true);
        QCOMPARE(p.w->plan()->toward(), 4);
        QVERIFY(p.w->plan()->periods.empty());
    }

    void keepsThePlaces() {
        Planner p;
        p.w->nameEdit->setText(QStringLiteral("札幌"));
        p.w->coordinatesEdit->setText(QStringLiteral("北緯95度 東経141度"));
        p.w->addButton->click();
        // Latitude 95 is rejected with the valid range, and the typed name stays for a retry.
        QCOMPARE(errors(), QStringList{QStringLiteral(
                               "座標の緯度「北緯95度」は範囲外です（-90～90、南緯90度～北緯90度）。")});
        QCOMPARE(p.w->nameEdit->text(), QStringLiteral("札幌")); // nothing lost
        p.w->coordinatesEdit->setText(QStringLiteral("北緯43度4分7秒 東経141度21分3秒"));
        p.w->addButton->click();
        // Still one error: the second add succeeded, making three places in the file, the list and
        // the destination box.
        QCOMPARE(errors().size(), 1);
        QCOMPARE(places::load().size(), 3u);
        QCOMPARE(p.w->placeList->rowCount(), 3);
        QCOMPARE(p.w->toBox->count(), 3);

        // Row 2 is the place just added, now renamed through the input dialog.
        p.w->placeList->selectRow(2);
        answerNextDialog(QStringLiteral("札幌の実家"));
        p.w->renameButton->click();
        QVERIFY(places::findPlace(QStringLiteral("札幌の実家")));
        p.w->placeList->selectRow(2);
        p.w->homeButton->click();
        QCOMPARE(places::home(places::load())->name, QStringLiteral("札幌の実家"));
        QCOMPARE(p.w->fromBox->currentText(), QStringLiteral("札幌の実家"));
        // Renaming onto another place's name is refused, naming it.
        p.w->placeList->selectRow(0);
        answerNextDialog(QStringLiteral("ニューヨーク"));
        p.w->renameButton->click();
        QCOMPARE(errors().last(), QStringLiteral("名前「ニューヨーク」の場所が二つあります。"));
        // With no text, answerNextDialog clicks Yes on the delete confirmation.
        p.w->placeList->selectRow(1);
        answerNextDialog();
        p.w->deleteButton->click();
        QCOMPARE(places::load().size(), 2u);
        QVERIFY(!places::findPlace(QStringLiteral("ニューヨーク")));
        // A change made elsewhere meanwhile is kept: the planner reads the list again and says so.
        places::save({{QStringLiteral("自宅"), 35.6812, 139.7671, true},
                      {QStringLiteral("大阪"), 34.7, 135.5, false}});
        p.w->nameEdit->setText(QStringLiteral("京都"));
        p.w->coordinatesEdit->setText(QStringLiteral("35.0116, 135.7681"));
        p.w->addButton->click();
        QCOMPARE(
            errors().last(),
            QStringLiteral("場所の一覧がほかで変わっていたため、読み直しました。もう一度してください。"));
        QCOMPARE(places::load().size(), 2u);
        QCOMPARE(p.w->placeList->rowCount(), 2);
        QCOMPARE(p.w->nameEdit->text(), QStringLiteral("京都")); // still there to add again
        p.w->addButton->click();
        QCOMPARE(places::load().size(), 3u);
    }

    // Truncated JSON written straight to the places file. The test checks the planner disables
    // adding and leaves those bytes unchanged.
    void anUnreadablePlacesFileIsKept() {
        Planner p;
        QFile f(places::filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"places\": [");
        f.close();
        p.w->loadPlaces();
        QVERIFY(!p.w->addButton->isEnabled());
        QVERIFY(p.w->status->text().contains(QStringLiteral("を読めません")));
        // Coordinates still give a way.
        p.w->fromBox->setCurrentText(QStringLiteral("35.6812, 139.7671"));
        p.w->toBox->setCurrentText(QStringLiteral("43.0687, 141.3508"));
        p.w->directionButton->click();
        QVERIFY(errors().isEmpty());
        QCOMPARE(p.w->plan()->toward(), 8);
        QFile back(places::filePath());
        QVERIFY(back.open(QIODevice::ReadOnly));
        QCOMPARE(back.readAll(), QByteArray("{\"places\": ["));
    }

    // The sectors, declination, margin and line that gave a way open the next planner.
    void keepsTheChoices() {
        // Defaults: even 45-degree sectors and declination 0.
        Planner p;
        QVERIFY(p.w->even45->isChecked());
        QCOMPARE(p.w->declinationEdit->text(), QStringLiteral("0"));
        p.w->toBox->setCurrentText(QStringLiteral("ニューヨーク"));
        p.w->cardinal30->setChecked(true);
        p.w->rhumbLine->setChecked(true);
        p.w->declinationEdit->setText(QStringLiteral("西偏7"));
        p.w->marginBox->setValue(4.5);
        p.w->directionButton->click();
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join('\n')));
        // "西偏7" is read as -7.0: a west declination is negative.
        QCOMPARE(p.w->plan()->way.rule.declination, -7.0);
        // A second planner opens with the choices saved when the first one found a way.
        Tplanfrm again(p.screens->byKind(), p.kanmo, &p.layout, programFile(QStringLiteral("db")),
                       [] { return QDate(2026, 12, 10); });
        QVERIFY(again.cardinal30->isChecked());
        QVERIFY(again.rhumbLine->isChecked());
        QCOMPARE(again.declinationEdit->text(), QStringLiteral("西偏7"));
        QCOMPARE(again.marginBox->value(), 4.5);
        // A declination that cannot be read gives no way and is not kept.
        again.toBox->setCurrentText(QStringLiteral("ニューヨーク"));
        // A bare number does not say west or east, so no way is given and the saved declination
        // stays "西偏7".
        again.declinationEdit->setText(QStringLiteral("7"));
        again.directionButton->click();
        QCOMPARE(errors().last(),
                 QStringLiteral("偏角「7」が西偏か東偏か書いてください（例：7.5W、西偏7.5、-7.5）。"));
        QCOMPARE(settings::planChoices().declination, QStringLiteral("西偏7"));
    }

    // The printed plan goes to a PDF. Its proposed file name and its words must show the
    // destination, the purpose heading and the owner title.
    void printsThePlan() {
        Planner p;
        settings::setOwnerTitle(QStringLiteral("星倉鑑定所"));
        p.w->toBox->setCurrentText(QStringLiteral("ニューヨーク"));
        p.w->directionButton->click();
        choose(*p.w, "ryoko", "日");
        p.w->searchButton->click();
        // PDF output and the chooser are swapped in and restored right after the click, before any
        // check, so a failing QVERIFY cannot leave them set.
        selectedPrinter().setOutputFormat(QPrinter::PdfFormat);
        QString chosen;
        setSaveFileChooser([&](QWidget*, const QString& proposed) {
            chosen = proposed;
            return p.settingsDir.filePath(QStringLiteral("plan.pdf"));
        });
        p.w->printButton->click();
        setSaveFileChooser({});
        selectedPrinter().setOutputFormat(QPrinter::NativeFormat);
        QVERIFY2(errors().isEmpty(), qPrintable(errors().join('\n')));
        QCOMPARE(QFileInfo(chosen).fileName(), QStringLiteral("方位計画書-ニューヨーク.pdf"));
        QString text;
        // Words are joined with no separator, so an expected phrase split across PDF words still
        // matches.
        for (const test::Word& word : test::words(p.settingsDir.filePath(QStringLiteral("plan.pdf"))))
            text += word.text;
        for (const char* expected :
             {"方位計画書", "行き先：ニューヨーク", "旅行に良い日（北東）", "星倉鑑定所"})
            QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    }
};

// Generates main, which runs each private slot of PlanScreen in turn.
QTEST_MAIN(PlanScreen)
#include "tst_planfrm.moc"
