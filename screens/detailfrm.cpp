/*
 * A fixed-size window explains one direction of the board snapshot it was given: eight direction
 * buttons around a compass, labels per star kind, heaven and earth pictures, a memo and a fixed
 * pie chart of weights. A button click builds a DetailReport for its palace, fills the widgets
 * from it and keeps it as shown_. report() and printing read shown_. The window opens on palace 1,
 * offset from the last detail window if that one is still visible.
 */
#include "detailfrm.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>

#include "centreonscreen.h"
#include "detailtexts.h"
#include "errorbox.h"
#include "memotext.h"
#include "pairpictures.h"
#include "piechart3d.h"
#include "printjob.h"
#include "prntunt.h"
#include "qtext.h"
#include "uifont.h"
#include <QPointer>
#include <QScreen>

namespace hoshi {

namespace {

// The detail window opened last, which the next one stands clear of.
QPointer<Tdetailfrm>& lastOpened() {
    // The pointer is a function-local static, so one pointer is shared by all detail windows, and
    // QPointer turns null once that window is destroyed.
    static QPointer<Tdetailfrm> window;
    return window;
}

} // namespace

Tdetailfrm::Tdetailfrm(const BoardSnapshot& board, Tprntunt* printModule, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), board_(board), prntunt_(printModule) {
    setObjectName(QStringLiteral("detailfrm"));
    setWindowTitle(QStringLiteral("盤の星の詳細説明"));
    setFixedSize(730, 573);
    closeOnEscape(*this);
    setFont(pixelFont(12));

    // The compass with the eight direction buttons around it, south at the top.
    guide = new QLabel(
        QStringLiteral("詳\n細\nは\n右\n図\nの\n方\n位\nボ\nタ\nン\nを\n押\nし\nて\n下\nさ\nい"), this);
    guide->setGeometry(4, 6, 16, 216);
    guide->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    guide->setFont(pixelFont(10));
    guide->setStyleSheet(QStringLiteral("color: #303060;"));
    compass = new QLabel(this);
    compass->setObjectName(QStringLiteral("Image2"));
    compass->setGeometry(58, 46, 130, 130);
    compass->setScaledContents(true);
    // If the compass picture fails to load, a text compass takes its place and the window still
    // opens.
    try {
        compass->setPixmap(QPixmap::fromImage(loadPicture("compass")));
    } catch (const std::exception&) {
        compass->setText(QStringLiteral("南\n東　　西\n北")); // the buttons still say where each direction is
        compass->setAlignment(Qt::AlignCenter);
    }
    const QRect around = compass->geometry();
    const int bw = 50, bh = 24;
    for (PalaceNo p : outerPalaces) {
        auto* button = new QPushButton(qs(houiName[static_cast<std::size_t>(p)]), this);
        button->setObjectName(QStringLiteral("b%1").arg(p));
        button->setProperty("Tag", p);
        button->setToolTip(QStringLiteral("方位ごとの詳細はこのボタンを押して下さい。"));
        button->setFont(pixelFont(13, true));
        // Example: palace 6 gives column 2 and row 1, so its button stands just right of the
        // compass (x = right edge − 14) at its vertical middle.
        const int col = (p - 1) % 3, row = (p - 1) / 3;
        const int x = col == 0   ? around.left() - bw + 14
                      : col == 1 ? around.center().x() - bw / 2
                                 : around.right() - 14;
        const int y = row == 0   ? around.top() - bh - 6
                      : row == 1 ? around.center().y() - bh / 2
                                 : around.bottom() + 6;
        button->setGeometry(x, y, bw, bh);
        connect(button, &QPushButton::clicked, this, [this, p] { bClick(p); });
        b[static_cast<std::size_t>(p)] = button;
    }

    houi = new QLabel(this);
    houi->setObjectName(QStringLiteral("houi"));
    houi->setGeometry(244, 6, 200, 28);
    houi->setFont(pixelFont(22, true));
    houi->setStyleSheet(QStringLiteral("color: #800000;"));

    // Both helpers create a label and store it through the member pointer passed by reference.
    auto caption = [this](QLabel*& l, const char* name, const QString& text, QRect r) {
        l = new QLabel(text, this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setFont(pixelFont(13, true));
        l->setStyleSheet(QStringLiteral("color: #000080;"));
    };
    auto value = [this](QLabel*& l, const char* name, QRect r, bool wrap) {
        l = new QLabel(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(r);
        l->setWordWrap(wrap);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    };
    caption(tenLabel, "tenLabel", QStringLiteral("●天盤"), QRect(244, 38, 60, 18));
    value(tenbanlbl, "tenbanlbl", QRect(244, 56, 226, 32), true);
    caption(tiLabel, "tiLabel", QStringLiteral("●地盤"), QRect(480, 38, 60, 18));
    value(tibanlbl, "tibanlbl", QRect(480, 56, 240, 32), true);
    tenimg = new QLabel(this);
    tenimg->setObjectName(QStringLiteral("tenimg"));
    tenimg->setGeometry(244, 92, 220, 127);
    tiimg = new QLabel(this);
    tiimg->setObjectName(QStringLiteral("tiimg"));
    tiimg->setGeometry(480, 91, 209, 129);
    for (QLabel* img : {tenimg, tiimg}) {
        img->setScaledContents(true);
        img->setFrameShape(QFrame::Panel);
        img->setFrameShadow(QFrame::Sunken);
    }
    // Both tables are read by the same index: row i gives the member pointers, and the matching
    // row gives their object names and caption text. Rows stand 20 pixels apart from y 228.
    const std::pair<QLabel**, QLabel**> rows[] = {{&kyuLabel, &kyuseilbl},
                                                  {&monLabel, &hatimonlbl},
                                                  {&miyaLabel, &kyugulbl},
                                                  {&kamiLabel, &hatijinlbl}};
    const char* captions[][3] = {{"kyuLabel", "●九星", "kyuseilbl"},
                                 {"monLabel", "●八門", "hatimonlbl"},
                                 {"miyaLabel", "●九宮", "kyugulbl"},
                                 {"kamiLabel", "●八神", "hatijinlbl"}};
    for (int i = 0; i < 4; ++i) {
        const int y = 228 + i * 20;
        caption(*rows[i].first, captions[i][0], QString::fromUtf8(captions[i][1]), QRect(10, y, 56, 18));
        value(*rows[i].second, captions[i][2], QRect(68, y + 1, 652, 18), false);
    }

    memo = makeMemo(this, QRect(10, 312, 609, 153));

    prnbtn = new QPushButton(QStringLiteral("印刷"), this);
    prnbtn->setObjectName(QStringLiteral("prnbtn"));
    prnbtn->setGeometry(630, 330, 90, 32);
    closeButton = new QPushButton(QStringLiteral("閉じる"), this);
    closeButton->setObjectName(QStringLiteral("BitBtn1"));
    closeButton->setGeometry(630, 420, 90, 32);
    for (QPushButton* pb : {prnbtn, closeButton}) pb->setFont(pixelFont(14, true));
    connect(prnbtn, &QPushButton::clicked, this, [this] { prnbtnClick(); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::hide);

    chart = new TPieChart3D(this);
    chart->setObjectName(QStringLiteral("Chart1"));
    chart->setGeometry(10, 468, 330, 102);
    chart->setFont(pixelFont(11));
    chart->setTitle(QStringLiteral("吉凶に占める星の重要度"));
    const QString hints[] = {QStringLiteral("それぞれの方位の吉凶を判断する際にはコツがあります。"),
                             QStringLiteral("１．天盤・地盤が６０％を占めるので一番重要視します。"),
                             QStringLiteral("２．次に、九星と八門が３０％を占めるので少し見ます。"),
                             QStringLiteral("３．九宮と八神は参考程度にすれば良いでしょう。")};
    for (int i = 0; i < 4; ++i) {
        auto* l = new QLabel(hints[i], this);
        l->setGeometry(350, 482 + i * 20, 376, 18);
        l->setFont(pixelFont(12, i == 0));
    }

    // On creation: the pie's slices, then the south-east direction.
    chart->clear();
    chart->addSlice(60, QStringLiteral("天盤・地盤"), QColor(255, 0, 255));
    chart->addSlice(30, QStringLiteral("九星・八門"), QColor(0, 0, 255));
    chart->addSlice(10, QStringLiteral("九宮・八神"), QColor(255, 255, 0));
    placeClearOfPrevious();
    // The window is filled with palace 1 at once, so it never opens empty.
    bClick(1);
}

// A second window opens down and to the right of the first, so both show.
void Tdetailfrm::placeClearOfPrevious() {
    // The window is centred first, so it stays centred when no earlier detail window is visible.
    centreOnScreen(*this);
    if (Tdetailfrm* previous = lastOpened(); previous && previous->isVisible()) {
        QPoint at = previous->pos() + QPoint(32, 32);
        if (const QScreen* screen = previous->screen()) {
            const QRect room = screen->availableGeometry();
            // If the offset window would cross the working area's right or bottom edge, it goes to
            // the area's top-left corner instead.
            if (at.x() + frameGeometry().width() > room.right() ||
                at.y() + frameGeometry().height() > room.bottom())
                at = room.topLeft();
        }
        move(at);
    }
    // The window is recorded whether or not it moved, so the next window offsets from this one.
    lastOpened() = this;
}

void Tdetailfrm::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(250, 246, 228));
    g.setColorAt(1, QColor(214, 224, 246));
    p.fillRect(rect(), g);
    QWidget::paintEvent(event);
}

void Tdetailfrm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Each showing scrolls the memo back to its first line.
    scrollToTop(*memo);
}

void Tdetailfrm::bClick(PalaceNo p) {
    // The heading is the pressed button's own text.
    const QString direction = b.at(static_cast<std::size_t>(p))->text();
    houi->setText(direction);
    memo->clear();
    // shown_ is cleared first, so while there is no record or the pictures fail to load, report()
    // and printing find nothing.
    shown_.reset();
    // A snapshot with no record (no board shown yet) gets only the opening text and a notice.
    if (!board_.record) {
        setWindowTitle(QStringLiteral("盤の星の詳細説明"));
        appendLine(*memo, qs(detailOpening));
        appendLine(*memo, QStringLiteral("（まだ盤が表示されていません）"));
        return;
    }
    DetailReport r = detailReportOf(board_, p, {});
    setWindowTitle(QStringLiteral("盤の星の詳細説明・") + r.subject);
    appendLine(*memo, QStringLiteral("【") + r.subject + QStringLiteral("】"));
    // The first memo line is written before the pictures load; the remaining lines follow only
    // after the pictures load.
    appendLine(*memo, r.memo.value(0));
    try {
        loadPictures(r);
    } catch (const std::exception& error) {
        tenimg->setPixmap(QPixmap());
        tiimg->setPixmap(QPixmap());
        showErrorBox(this, error);
        return;
    }
    tenimg->setPixmap(QPixmap::fromImage(r.heaven));
    tiimg->setPixmap(QPixmap::fromImage(r.earth));
    repaint();

    tenbanlbl->setText(r.ten);
    tibanlbl->setText(r.ti);
    kyuseilbl->setText(r.kyusei);
    hatimonlbl->setText(r.hatimon);
    kyugulbl->setText(r.kyugu);
    hatijinlbl->setText(r.hatijin);
    // Index 0 was written above.
    for (qsizetype k = 1; k < r.memo.size(); ++k) appendLine(*memo, r.memo[k]);
    scrollToTop(*memo);
    // The report is kept only after every step has succeeded.
    shown_ = std::move(r);
}

QStringList Tdetailfrm::memoDisplayedLines() const {
    return displayedLines(*memo);
}

DetailReport Tdetailfrm::report() const {
    // This throws while no direction has been shown successfully.
    if (!shown_) throw Error("詳細を表示する盤がありません。");
    DetailReport r = *shown_;
    // The footer is read from the settings on each request, so a changed setting reaches the next
    // print.
    r.footer = footerFromSettings();
    return r;
}

void Tdetailfrm::prnbtnClick() {
    try {
        if (!prntunt_) throw Error("印刷モジュールが用意されていません。");
        const DetailReport r = report();
        // Spaces in the subject become hyphens in the suggested PDF name.
        QString name = QStringLiteral("詳細鑑定表-") + r.subject + QStringLiteral(".pdf");
        name.replace(QLatin1Char(' '), QLatin1Char('-'));
        printReport(this, *prntunt_, name,
                    [&r](QPainter& p, const Tprntunt& layout) { paintDetailReport(p, layout, r); });
    } catch (const std::exception& e) {
        showErrorBox(this, e);
    }
}

} // namespace hoshi
