/*
 * Builds the strings of a direction's detail view. The memo joins two fixed headings with the
 * lines the caller passes in. The title and subject put the board kind's marker in front.
 * detailValues pairs each of a palace's six board names with its description, looked up by stem or
 * by stored number.
 */
#include "detailtexts.h"

#include "calendartext.h"

namespace hoshi {

std::vector<std::string> detailMemo(const std::vector<std::string>& palaceMemo,
                                    const std::vector<std::string>& patternLines,
                                    const std::vector<std::string>& responseLines) {
    std::vector<std::string> memo = {std::string(detailOpening)};
    memo.insert(memo.end(), palaceMemo.begin(), palaceMemo.end());
    // The pattern heading is added only when pattern lines exist, so a direction with no matching
    // pattern gets no lone heading.
    if (!patternLines.empty()) {
        memo.emplace_back(detailPatternHeading);
        memo.insert(memo.end(), patternLines.begin(), patternLines.end());
    }
    memo.insert(memo.end(), responseLines.begin(), responseLines.end());
    return memo;
}

std::string detailTitle(BoardKind kind) {
    return std::string(boardKind(kind).marker) + "盤 方位詳細鑑定表";
}

std::string detailDateText(BoardKind kind, const BoardPeriod& d) {
    const PeriodParts n = periodParts(kind, d.year, d.month, d.day, d.slot);
    return periodHeading(n.year, n.month, n.day, n.slot);
}

std::string detailSubject(BoardKind kind, const BoardPeriod& period, PalaceNo p) {
    return std::string(boardKind(kind).marker) + "盤 " + detailDateText(kind, period) +
           std::string(at(houiName, p, Field::palace));
}

DetailValues detailValues(const BoardFields& b, PalaceNo p) {
    // PalaceNo indexes the board arrays directly, with palaces at 1..9, so no offset is
    // subtracted.
    const auto i = static_cast<std::size_t>(p);
    auto value = [](Name name, std::string_view description) {
        return std::string(name) + " : " + std::string(description);
    };
    // The heaven and earth descriptions are found by the stem that stemOf derives from the name.
    // The other four go through at() with their stored number and the Field that names them.
    return {value(b.ten[i], kanSetumei[static_cast<std::size_t>(stemOf(b.ten[i]))]),
            value(b.ti[i], kanSetumei[static_cast<std::size_t>(stemOf(b.ti[i]))]),
            value(b.sei[i], at(seiSetumei, b.seiNo[i], Field::star)),
            value(b.mon[i], at(monSetumei, b.monNo[i], Field::gate)),
            value(b.kyu[i], at(kyuSetumei, b.kyuNo[i], Field::nineStar)),
            value(b.jin[i], at(jinSetumei, b.jinNo[i], Field::deity))};
}

} // namespace hoshi
