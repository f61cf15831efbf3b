/*
 * Produces the lines of the "direction taking" advice for a board. Each board kind has five fixed
 * phrases. These frame an execution line built from the snapshot and one line for each outer
 * palace. The palace lines come from the response tables: the board whose centre palace holds the
 * chosen stem is found, and each outer palace's stem on that board is named. The yang table and
 * its ending phrase are used only when the kind follows the dun and inyou is nonzero; otherwise
 * the yin ones are used.
 */
#include "houitorilines.h"

#include "calendartext.h"

#include <array>
#include <optional>
#include <string_view>

#include "errors.h"
#include "oukiban.h"

namespace hoshi {

namespace {

// These are the fixed texts of one board kind. Opening and second start the lines, tail ends the
// execution line, heading comes before the palace lines and closing ends everything after a blank
// line.
struct KindLines {
    std::string_view opening, second, tail, heading, closing;
};

constexpr std::string_view dayLikeSecond = "あらかじめ、実行日以前に吉の方位に出向いて体と精神の状態を宇宙の"
                                           "気に合わずことを\"方位取りをする\"といいます。";

constexpr KindLines yearLines = {
    "『ここでは、計画を実行するこの年の前に効果的な\"方位取り\"を行う秘伝の内容について説明します。』",
    dayLikeSecond,
    "年の場合の方位取りの条件は下記のようになります。",
    "■方位取りの年の条件一覧",
    "以上のような条件のいづれかを満たす年を暦をさかのぼって探して方位取りを行うと効果があります。",
};

constexpr KindLines monthLines = {
    "『ここでは、計画を実行するこの月の前に効果的な\"方位取り\"を行う秘伝の内容について説明します。』",
    "あらかじめ、実行月以前に吉の方位に出向いて体と精神の状態を宇宙の気に合わずことを\"方位取りをする\"といい"
    "ます。",
    "月の場合の方位取りの条件は下記のようになります。",
    "■方位取りの月の条件一覧",
    "以上のような条件のいづれかを満たす月を暦をさかのぼって探して方位取りを行うと効果があります。",
};

constexpr KindLines dayLines = {
    "『ここでは、計画を実行するこの日の前に効果的な\"方位取り\"を行う秘伝の内容について説明します。』",
    dayLikeSecond,
    "日の場合の方位取りの条件は下記のようになります。",
    "■方位取りの日の条件一覧",
    "以上のような条件のいづれかを満たす日を暦をさかのぼって探して方位取りを行うと効果があります。",
};

// The hour board's tail follows "日" and the hour's start label.
constexpr KindLines hourLines = {
    "『ここでは、計画を実行するこの日時の前に効果的な\"方位取り\"を行う秘伝の内容について説明します。』",
    "あらかじめ、実行時刻に吉の方位に出向いて体と精神の状態を宇宙の気に合わずことを\"方位取りをする\"といいま"
    "す。",
    " の場合の方位取りの条件は下記のようになります。",
    "■方位取りの時刻の条件一覧",
    "以上のような条件のいづれかを満たす日時を暦をさかのぼって探して方位取りを行うと効果があります。",
};

// By BoardKind: year, month, day, hour.
constexpr std::array<const KindLines*, 4> kindLines = {&yearLines, &monthLines, &dayLines, &hourLines};

// Indexes by the enum's underlying value, so kindLines must stay in BoardKind's year, month, day,
// hour order.
const KindLines& linesOf(BoardKind kind) {
    return *kindLines[static_cast<std::size_t>(kind)];
}

} // namespace

std::vector<std::string> houitoriLines(BoardKind kind, const HouitoriSnapshot& s) {
    const KindLines& k = linesOf(kind);
    std::string execution = "■実行日：" + s.ymd;
    if (hasSlot(kind)) {
        // The slot is checked to be 1..12 before hourStart uses it. Only kinds with a slot get the
        // hour label, and hourLines' tail starts with a space so it follows that label.
        checkRange(s.jisi, 1, 12, Field::hourSlot);
        execution += "日" + hourStart(s.jisi);
    }
    execution += k.tail;

    std::vector<std::string> lines = {std::string(k.opening), std::string(k.second), "", execution,
                                      std::string(k.heading)};

    bool yang = boardKind(kind).followsDun && s.inyou != 0;
    ResponseTable table = yang ? ResponseTable::yang : ResponseTable::yin;
    std::string_view ending =
        yang ? "」になっており、かつ吉方位である。" : "」になっていて、かつ吉方位である。";
    // Stem number 1 is replaced by s.jungan before the lookup; any other stem is used as it is.
    StemNo stem = s.kan == 1 ? s.jungan : s.kan;
    // Only centre palace 5 is searched. If no board of the table holds the stem there, no palace
    // lines are added and the list goes straight to the blank line and the closing line.
    if (auto board = findResponseBoard(table, 5, stem)) {
        for (PalaceNo p : outerPalaces) {
            StemNo t = responseStem(table, *board, p);
            lines.push_back(" ●" + std::string(houiName[static_cast<std::size_t>(p)]) + "の方位が「" +
                            std::string(kanName[static_cast<std::size_t>(t)]) + std::string(ending));
        }
    }
    lines.push_back("");
    lines.push_back(std::string(k.closing));
    return lines;
}

} // namespace hoshi
