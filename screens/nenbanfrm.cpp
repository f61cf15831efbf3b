/*
 * Sets up the year board screen, which takes all its behaviour from TBoardScreen. It passes the
 * year geometry, four bound fields and four grid columns to the base class. The constructor only
 * renames the widget and its compute button.
 */
#include "nenbanfrm.h"

#include <QPushButton>

#include "qtext.h"

namespace hoshi {

namespace {

TBoardScreen::Geometry yearGeometry() {
    TBoardScreen::Geometry g;
    g.client = {741, 586};
    g.fontPx = 12;
    g.panelHeight = 41;
    g.navigator = {342, 36};
    g.gridWidth = 193;
    g.gridTitlePx = 12;
    g.frame = {236, 110};
    g.directionPx = 16;
    g.headerY = 46;
    g.computeCaption = QStringLiteral("年盤作成");
    return g;
}

const std::vector<TBoardScreen::BoundField> yearFields = {
    {QStringLiteral("ymd"), "年", 57},
    {QStringLiteral("dbkansi"), "干支", 40},
    {QStringLiteral("dbinyou"), "陰陽", 26},
    {QStringLiteral("dbkyoku"), "局", 34},
};

// Each column gives a caption, a width, an empty third member and a sample string.
const std::vector<TBoardScreen::Column> yearColumns = {
    {"年", 52, {}, QStringLiteral("0000")},
    {"干支", 40, {}, QStringLiteral("甲子")},
    {"陰陽", 30, {}, QStringLiteral("陰")},
    {"局", 50, {}, QStringLiteral("0")}};

} // namespace

Tnenbanfrm::Tnenbanfrm(Calculators& calc, const TKanMo1& kanmo, QWidget* parent)
    : TBoardScreen(BoardKind::year, calc, kanmo, yearGeometry(), yearFields, yearColumns, parent) {
    setObjectName(QStringLiteral("nenbanfrm"));
    // The compute button is created by the base class, and this screen only changes its object
    // name.
    computeButton->setObjectName(QStringLiteral("nenbanbtn"));
}

} // namespace hoshi
