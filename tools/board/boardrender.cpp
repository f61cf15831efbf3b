/*
 * Renders a computed board snapshot for output. renderText draws a plain-text 3×3 grid followed by
 * one block per outer palace. renderJson builds one compact JSON line of header fields and nine
 * palace objects; when a MomentBoard is given it adds a moment object and the moment's near
 * entries. textsJson writes the fixed reading, mark and pattern tables, and errorJson wraps a
 * message as an "error" object. Every text goes through q, which converts a UTF-8 view to the
 * QString that Qt's JSON classes take.
 */
#include "boardrender.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "detailtexts.h"
#include "patterntexts.h"
#include "text.h"

namespace hoshi::tool {

namespace {

// "年盤", "月盤", "日盤", "時盤".
std::string kindName(BoardKind k) {
    return std::string(boardKindMarker(k)) + "盤";
}

// Pads with spaces to `width` display columns as displayWidth counts them (a wide character counts
// as two); a longer text is returned whole, never cut.
std::string pad(std::string_view s, int width) {
    std::string out(s);
    for (int w = displayWidth(s); w < width; ++w) out += ' ';
    return out;
}

// An empty entry prints as a full-width dash so the cell does not show a bare gap.
std::string orDash(std::string_view s) {
    return s.empty() ? "－" : std::string(s);
}

} // namespace

std::string renderText(const BoardSnapshot& board) {
    const BoardFields& b = board.fields;
    std::string out = board.record ? board.record->key + " " : std::string();
    out += std::string(kanName[b.kan]) + std::string(siName[b.si]) + " [" + kindName(board.kind) + "] " +
           std::string(inyouName[board.inyou ? 1 : 0]) + " " + std::to_string(b.kyoku) +
           " 局  六儀:" + std::string(b.junganName) + "\n";
    constexpr int cell = 16;
    const std::string rule =
        "  +" + std::string(cell, '-') + "+" + std::string(cell, '-') + "+" + std::string(cell, '-') + "+\n";
    // 2 + 16 + 1 + (16 − 2) / 2 + 1 = 27, which puts the two-column 南 and 北 at offsets 7 and 8 of
    // the middle cell, its centre.
    const std::string centre = pad("", 2 + cell + 1 + (cell - 2) / 2 + 1);
    out += centre + "南\n" + rule;
    for (int row = 0; row < 3; ++row) {
        std::array<std::array<std::string, 4>, 3> lines;
        for (int col = 0; col < 3; ++col) {
            // Palaces 1–3 form the top row under 南 and 7–9 the bottom row above 北, with palace 5
            // in the centre cell.
            int p = row * 3 + col + 1;
            auto& l = lines[static_cast<std::size_t>(col)];
            l[0] = std::string(houiLabel[p].empty() ? "<中央> " : houiLabel[p]);
            l[1] = orDash(b.ten[p]) + "/" + orDash(b.ti[p]) + " " + std::string(b.sei[p]);
            l[2] = orDash(b.mon[p]) + " " + std::string(b.kyu[p]) + " " + orDash(b.jin[p]);
            if (b.kitikaku[p] > 0) l[3] = std::string(TKanMo1::patternName(b.kitikaku[p]));
        }
        for (std::size_t line = 0; line < 4; ++line) {
            out += row == 1 && line == 1 ? "東|" : "  |";
            // A leading space plus 15 padded columns plus '|' gives each cell the 16 columns of
            // the rule.
            for (std::size_t col = 0; col < 3; ++col) out += " " + pad(lines[col][line], cell - 1) + "|";
            out += row == 1 && line == 1 ? "西\n" : "\n";
        }
        out += rule;
    }
    out += centre + "北\n";
    // One block per direction: label and mark, stems, reading, patterns.
    for (PalaceNo p : outerPalaces) {
        const PalaceReading& r = board.palaces[static_cast<std::size_t>(p)];
        out += "\n" + std::string(houiLabel[p]) + std::string(r.mark) + " " + std::string(b.ten[p]) + "/" +
               std::string(b.ti[p]) + "\n";
        out += "  " + std::string(r.reading) + "\n";
        if (!r.patternName.empty()) out += "  ■格：" + std::string(r.patternName) + "\n";
        for (const std::string& line : r.lines) out += "  " + line + "\n";
    }
    return out;
}

namespace {

QString q(std::string_view s) {
    // The explicit length lets a string_view that is not null-terminated be converted; invalid
    // UTF-8 bytes become replacement characters.
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

template <typename Range> QJsonArray textArray(const Range& items) {
    QJsonArray a;
    for (const auto& i : items) a.append(q(i));
    return a;
}

// The indices k >= 1 whose flag is set.
QJsonArray flagList(const auto& flags) {
    // Index 0 is skipped: flags {x, false, true, true} give [2, 3].
    QJsonArray a;
    for (std::size_t k = 1; k < flags.size(); ++k)
        if (flags[k]) a.append(static_cast<int>(k));
    return a;
}

std::string compact(const QJsonObject& o) {
    return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString();
}

} // namespace

namespace {

// "place" is left out when empty, and "board" holds the hour-board command text for the moment's
// key.
QJsonObject momentObject(const MomentBoard& m) {
    QJsonObject o;
    o["clock"] = q(clockInfo(m.moment.clock).word);
    o["local"] = q(clockText(m.onClock));
    o["standard"] = q(clockText(m.moment.standard));
    o["longitude"] = m.moment.longitude;
    if (!m.moment.place.empty()) o["place"] = q(m.moment.place);
    // The equation of time is written only for the solar clock, rounded to one decimal: 3.456
    // becomes round(34.56) / 10 = 3.5.
    if (m.moment.clock == Clock::solar) o["equationOfTime"] = std::round(m.equationOfTime * 10) / 10;
    o["guardMinutes"] = m.guardMinutes;
    o["board"] = q(hourCommand(m.key));
    return o;
}

QJsonArray nearArray(const MomentBoard& m) {
    QJsonArray a;
    for (const Near& n : m.near) {
        QJsonObject o;
        o["what"] = q(nearWord(n.what));
        o["at"] = q(clockText(n.at));
        // Minutes are rounded to two decimals from the whole seconds (95 s → 1.5833 → 1.58), while
        // "seconds" keeps the exact integer.
        o["minutes"] = std::round(static_cast<double>(n.seconds) / 60 * 100) / 100;
        o["seconds"] = static_cast<qint64>(n.seconds);
        // An empty neighbour is written as JSON null rather than "".
        o["neighbour"] = n.neighbour.empty() ? QJsonValue() : QJsonValue(q(n.neighbour));
        o["text"] = q(n.text);
        a.append(o);
    }
    return a;
}

} // namespace

std::string renderJson(const BoardSnapshot& board, const Tkyokaku& d, const MomentBoard* moment) {
    const BoardFields& b = board.fields;
    QJsonObject j;
    j["kind"] = q(kindName(board.kind));
    if (board.record) j["date"] = q(board.record->key);
    j["kan"] = q(kanName[b.kan]);
    j["si"] = q(siName[b.si]);
    j["inyou"] = board.inyou;
    j["kyoku"] = b.kyoku;
    j["junganName"] = q(b.junganName);
    j["junpos"] = b.junpos;
    j["kanpos"] = b.kanpos;
    QJsonArray palaces;
    for (int p = 1; p <= 9; ++p) {
        QJsonObject o;
        o["palace"] = p;
        // Palace 5 is named 中央 directly; every other palace takes its name from houiName.
        o["direction"] = p == 5 ? QStringLiteral("中央") : q(houiName[static_cast<std::size_t>(p)]);
        for (auto [name, plate] : {std::pair{"ten", &BoardFields::ten}, std::pair{"ti", &BoardFields::ti},
                                   std::pair{"sei", &BoardFields::sei}, std::pair{"mon", &BoardFields::mon},
                                   std::pair{"kyu", &BoardFields::kyu}, std::pair{"jin", &BoardFields::jin}})
            o[QLatin1String(name)] = q((b.*plate)[static_cast<std::size_t>(p)]);
        o["kitikaku"] = b.kitikaku[p];
        QJsonArray single;
        for (int s = 1; s <= Tkyokaku::singleCount; ++s)
            if (d.kakuFlag[s][p]) single.append(s);
        QJsonObject flags;
        flags["single"] = single;
        // banFlag is board-wide, so the same list repeats in every palace object.
        flags["board"] = flagList(d.banFlag);
        flags["nenkaku"] = flagList(d.nenkakuFlag[p]);
        flags["hikan"] = flagList(d.hikanFlag[p]);
        flags["fukugin"] = flagList(d.fukuginFlag[p]);
        flags["fukuginSei"] = flagList(d.fukuginSeiFlag[p]);
        flags["hangin"] = flagList(d.hanginFlag[p]);
        flags["hanginSei"] = flagList(d.hanginSeiFlag[p]);
        o["flags"] = flags;
        if (p != 5) {
            const PalaceReading& r = board.palaces[static_cast<std::size_t>(p)];
            o["mark"] = q(r.mark);
            o["reading"] = q(r.reading);
            o["lines"] = textArray(r.lines);
            // A response list is written only when the snapshot has a record.
            if (board.record) o["response"] = textArray(responseLines(board.kind, board.response, p));
        }
        palaces.append(o);
    }
    j["palaces"] = palaces;
    if (board.record) j["houitori"] = textArray(houitoriLines(board.kind, board.houitori));
    // Without a MomentBoard the output has no "moment" or "near" keys.
    if (moment) {
        j["moment"] = momentObject(*moment);
        j["near"] = nearArray(*moment);
    }
    return compact(j);
}

std::string textsJson() {
    QJsonObject j;
    // Each table is written as 10 rows of 10, rows[heaven − 1][earth − 1], for stems 1–10.
    for (auto [name, table] :
         {std::pair{"readings", &TKanMo1::reading}, std::pair{"marks", &TKanMo1::mark}}) {
        QJsonArray rows;
        for (StemNo heaven = 1; heaven <= 10; ++heaven) {
            QJsonArray row;
            for (StemNo earth = 1; earth <= 10; ++earth) row.append(q(table(heaven, earth)));
            rows.append(row);
        }
        j[QLatin1String(name)] = rows;
    }
    QJsonArray names;
    // Codes run from 0 through patternCount inclusive, so each code is also its index in
    // patternNames.
    for (int code = 0; code <= TKanMo1::patternCount; ++code) names.append(q(TKanMo1::patternName(code)));
    j["patternNames"] = names;
    j["patternTexts"] = textArray(patternTexts());
    return compact(j);
}

std::string errorJson(const std::string& message) {
    // Bad bytes become U+FFFD (so the line is valid UTF-8 and JSON), and a
    // huge echoed input is cut, saying how much was left out.
    constexpr qsizetype limit = 300;
    QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    // The limit counts UTF-16 units: a 350-unit message keeps its first 300 and ends "…（以下 50
    // 文字省略）".
    if (text.size() > limit)
        text = text.left(limit) + QStringLiteral("…（以下 %1 文字省略）").arg(text.size() - limit);
    QJsonObject j;
    j["error"] = text;
    return compact(j);
}

} // namespace hoshi::tool
