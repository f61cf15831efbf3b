#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "dayban.h"
#include "nenban.h"
#include "tukiban.h"

using namespace hoshi;

namespace {

// Texts named by their slot, so a list shows which slots it took.
struct Detector : ::testing::Test {
    Tkyokaku kyokaku;
    std::vector<std::string> storage;
    Detector() {
        std::array<std::string_view, Tkyokaku::textCount> texts;
        for (int i = 0; i < Tkyokaku::textCount; ++i) storage.push_back("slot" + std::to_string(i + 1));
        for (int i = 0; i < Tkyokaku::textCount; ++i)
            texts[static_cast<std::size_t>(i)] = storage[static_cast<std::size_t>(i)];
        kyokaku.assignTexts(texts);
    }
    // The text the fixture put in a pattern's slot.
    static std::string slotName(PatternId id) { return "slot" + std::to_string(slotOf(id)); }
    static std::string slotName(SinglePattern s) { return slotName(pattern(s)); }
    static std::string slotName(BoardPattern b) { return slotName(pattern(b)); }
    std::vector<std::string> list(int p) {
        kyokaku.makeList(p);
        return {kyokaku.kakuList.begin() + 1, kyokaku.kakuList.begin() + 1 + kyokaku.kakuCount};
    }
    // A board with every outer palace's plates given, gates and deities laid as the day board would.
    BoardFields board(int kan, int si) {
        BoardFields b;
        b.kan = kan;
        b.si = si;
        b.kyokaku = &kyokaku;
        return b;
    }
};

} // namespace

TEST_F(Detector, TextSlotsInOrder) {
    EXPECT_EQ(kyokaku.kakuText[1], "slot1");
    EXPECT_EQ(kyokaku.kakuText[14], "slot14");
    EXPECT_EQ(kyokaku.banText[1], "slot15");
    EXPECT_EQ(kyokaku.banText[19], "slot33");
    EXPECT_EQ(kyokaku.nenkakuText[1], "slot34");
    EXPECT_EQ(kyokaku.hikanText[1], "slot44");
    EXPECT_EQ(kyokaku.fukuginText[10], "slot63");
    EXPECT_EQ(kyokaku.fukuginSeiText[1], "slot64");
    EXPECT_EQ(kyokaku.hanginText[6], "slot77");
    EXPECT_EQ(kyokaku.hanginSeiText[8], "slot85");
    EXPECT_THROW(kyokaku.text(86), OutOfRangeError);
}

// Provenance: the method's own example (the auspicious patterns of the 1984 board).
TEST_F(Detector, Year1984) {
    Tnenban nen;
    nen.kyokaku = &kyokaku;
    nen.nen = 1984;
    nen.nenKansi();
    nen.keisan();
    for (int p = 1; p <= 9; ++p) {
        // 丙奇昇殿 south; 雲遁 overwrites 虎遁 north-east
        const Kitikaku expected = p == 2 ? Kitikaku::heiKiSyoden : p == 7 ? Kitikaku::unton : Kitikaku::none;
        EXPECT_EQ(nen.kitikaku[p], code(expected)) << p;
    }
    EXPECT_EQ(nen.mon[7], "生門");
    EXPECT_EQ(nen.ten[7], "乙");
    // 伏吟 layout: every outer palace has the 伏吟 of its own stem, 甲 at the 旬首 palace.
    for (int p : outerPalaces) {
        int stem = *findName(kanName, nen.ten[p], 1);
        EXPECT_EQ(kyokaku.fukuginFlag[p][stem], 1) << p;
    }
    EXPECT_EQ(kyokaku.fukuginFlag[nen.junpos][1], 1);
    EXPECT_FALSE(kyokaku.holds(BoardPattern::gofuguuji)); // never on the year board
}

TEST_F(Detector, HeiOverKouWithOwnStemKouListsBothLines) {
    BoardFields b = board(7, 1); // own stem 庚
    for (int p : outerPalaces) {
        b.ten[p] = "甲";
        b.ti[p] = "乙";
    }
    b.ten[3] = "丙";
    b.ti[3] = "庚";
    steps::kyokakuHantei(b, 0);
    auto lines = list(3);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], slotName(SinglePattern::nenpai));
    EXPECT_EQ(lines[1], slotName(SinglePattern::keiwakuNyuhaku));
    // The same pair with own stem 戊 is only 栄惑入白格 (plus the 飛干格 of nothing).
    b.kan = 5;
    steps::kyokakuHantei(b, 0);
    lines = list(3);
    EXPECT_EQ(lines[0], slotName(SinglePattern::keiwakuNyuhaku));
}

TEST_F(Detector, SecondStemCountsForNenkakuAndHikanUnderOwnStemIndex) {
    BoardFields b = board(3, 3); // own stem 丙, second stem 丁
    for (int p : outerPalaces) {
        b.ten[p] = "甲";
        b.ti[p] = "乙";
    }
    b.ten[1] = "庚";
    b.ti[1] = "丁";
    b.ten[2] = "丁";
    b.ti[2] = "庚";
    steps::kyokakuHantei(b, 4);
    EXPECT_EQ(kyokaku.nenkakuFlag[1][3], 1);
    EXPECT_EQ(kyokaku.hikanFlag[2][3], 1);
    EXPECT_EQ(kyokaku.nenkakuFlag[1][4], 0);
    steps::kyokakuHantei(b, 0); // no second stem: nothing
    EXPECT_EQ(kyokaku.nenkakuFlag[1][3], 0);
    EXPECT_EQ(kyokaku.hikanFlag[2][3], 0);
}

TEST_F(Detector, GofuguujiOnMonthBoardsListedForEveryPalace) {
    Tnenban nen;
    Ttukiban tuki;
    nen.kyokaku = tuki.kyokaku = &kyokaku;
    tuki.nenban = &nen;
    nen.nen = 1984; // 甲 year
    nen.nenKansi();
    tuki.kan = 7; // 庚午
    tuki.si = 7;
    tuki.kyoku = 4;
    tuki.keisan();
    EXPECT_TRUE(kyokaku.holds(BoardPattern::gofuguuji));
    for (int p : outerPalaces) {
        auto lines = list(p);
        EXPECT_NE(std::find(lines.begin(), lines.end(), slotName(BoardPattern::gofuguuji)), lines.end()) << p;
    }
    nen.nen = 1985; // 乙 year, 庚 month: not a 五不遇時 pair
    nen.nenKansi();
    tuki.keisan();
    EXPECT_FALSE(kyokaku.holds(BoardPattern::gofuguuji));
}

TEST_F(Detector, JikanNyuboOnlyForItsOwnPair) {
    BoardFields b = board(2, 8); // 乙未 with 乙 over the south-west
    for (int p : outerPalaces) {
        b.ten[p] = "甲";
        b.ti[p] = "乙";
    }
    b.ten[3] = "乙";
    steps::kyokakuHantei(b, 0);
    EXPECT_TRUE(kyokaku.holds(BoardPattern::jikanNyuboOtuHituji));
    EXPECT_TRUE(kyokaku.holds(BoardPattern::nyuboOtu)); // 三奇入墓 (乙) holds too
    b.si = 2;                                           // 乙丑: the same plate, another pair
    steps::kyokakuHantei(b, 0);
    for (BoardPattern s :
         {BoardPattern::jikanNyuboOtuHituji, BoardPattern::jikanNyuboHeiInu, BoardPattern::jikanNyuboBoInu,
          BoardPattern::jikanNyuboSinUsi, BoardPattern::jikanNyuboJinTatu})
        EXPECT_FALSE(kyokaku.holds(s)) << code(s);
}

TEST_F(Detector, EmptyListAndRange) {
    BoardFields b = board(3, 3);
    for (int p : outerPalaces) {
        b.ten[p] = "甲";
        b.ti[p] = "乙";
    }
    steps::kyokakuHantei(b, 0);
    kyokaku.makeList(2);
    EXPECT_EQ(kyokaku.kakuCount, 0);
    for (int i = 1; i <= 30; ++i) EXPECT_EQ(kyokaku.kakuList[i], "");
    EXPECT_THROW(kyokaku.makeList(0), OutOfRangeError);
    EXPECT_THROW(kyokaku.makeList(10), OutOfRangeError);
}

TEST_F(Detector, FukuginAndHanginByStarAndGate) {
    BoardFields b = board(3, 3);
    for (int p : outerPalaces) {
        b.ten[p] = "甲";
        b.ti[p] = "乙";
    }
    b.sei[1] = "天内";
    b.mon[1] = "死門";
    b.sei[2] = "天英";
    b.mon[2] = "休門";
    b.ten[4] = "癸";
    b.ti[4] = "庚";
    steps::kyokakuHantei(b, 0);
    EXPECT_EQ(kyokaku.fukuginSeiFlag[1][2], 1);
    EXPECT_EQ(kyokaku.hanginSeiFlag[2][1], 1);
    EXPECT_EQ(kyokaku.hanginFlag[4][6], 1);
    EXPECT_TRUE(kyokaku.holds(BoardPattern::monpakuKyumon)); // 休門 in the south
}

TEST(Kitikaku, RuleOrderDecides) {
    BoardFields b;
    for (int p : outerPalaces) {
        b.ten[p] = "甲";
        b.ti[p] = "乙";
    }
    b.junpos = 8; // 直使 休門
    b.ten[9] = "乙";
    b.ti[9] = "己";
    b.mon[9] = "開門";
    b.ten[1] = "丁";
    b.mon[1] = "休門";
    b.jin[1] = "太陰";
    b.ten[3] = "丙";
    b.ti[3] = "戊";
    b.mon[3] = "生門";
    b.jin[3] = "九天";
    b.ten[4] = "乙"; // 乙奇昇殿 from the fixed palaces
    steps::kitikakuHantei(b);
    EXPECT_EQ(b.kitikaku[9], code(Kitikaku::ryuton)); // 乙奇得使 < 地遁 < 竜遁
    EXPECT_EQ(b.kitikaku[1], code(Kitikaku::jinton)); // 玉女守門 then 人遁
    EXPECT_EQ(b.kitikaku[3], code(Kitikaku::sinton)); // 丙奇得使, 天遁, 神遁
    EXPECT_EQ(b.kitikaku[4], code(Kitikaku::otuKiSyoden));
    b.junpos = 5; // no 直使 gate: 玉女守門 never holds
    b.jin[1] = "直符";
    steps::kitikakuHantei(b);
    EXPECT_EQ(b.kitikaku[1], code(Kitikaku::none));
}

// One minimal board per inauspicious rule: the board's own stem and branch,
// its second stem, and the names of one palace; every other palace empty.
// The boards are hand-worked from each rule's wording, naming the stems,
// stars and gates as a reader sees them (not read from the rule tables).
// `also` lists the patterns the same cells make by the method's own rules
// (庚 over 庚 is both 戦格 and the 伏吟 of 庚, …). The rule's pattern, and
// those, hold at that palace (a board pattern at every palace), and no
// other pattern holds anywhere.
// (A board pattern is listed at every palace, the centre included.)
namespace {

struct RuleBoard {
    PatternId id;
    StemNo kan;
    BranchNo si;
    StemNo second;
    PalaceNo p;
    const char *heaven, *earth, *star, *gate;
    std::vector<PatternId> also = {};
};

PatternId stemPattern(PatternGroup g, StemNo s) {
    return {g, s};
}

std::vector<RuleBoard> ruleBoards() {
    using enum SinglePattern;
    using enum BoardPattern;
    const auto S = [](SinglePattern s) { return pattern(s); };
    const auto B = [](BoardPattern b) { return pattern(b); };
    const auto fukugin = [](StemNo s) { return stemPattern(PatternGroup::fukugin, s); };
    const PatternId hanginKouKi10{PatternGroup::hangin, 3};
    std::vector<RuleBoard> rows = {
        // Single patterns at the north (no board rule looks at its heaven stem); own stem 乙 (乙丑).
        {S(nenpai), 5, 5, 0, 8, "丙", "戊", "", ""}, // 丙 over the own stem 戊 (戊辰)
        {S(tenra), 2, 2, 0, 8, "癸", "乙", "", ""},  // 癸 over the own stem
        {S(timou), 2, 2, 0, 8, "壬", "乙", "", ""},  // 壬 over the own stem
        {S(kei), 2, 2, 0, 8, "庚", "己", "", ""},
        {S(sen), 2, 2, 0, 8, "庚", "庚", "", "", {fukugin(7)}},
        {S(syou), 2, 2, 0, 8, "庚", "壬", "", ""},
        {S(dai), 2, 2, 0, 8, "庚", "癸", "", "", {hanginKouKi10}},
        {S(fukukyu), 2, 2, 0, 8, "庚", "甲", "", ""},
        {S(hikyu), 2, 2, 0, 8, "甲", "庚", "", ""},
        {S(seiryuTousou), 2, 2, 0, 8, "乙", "辛", "", ""},
        {S(byakkoSyoukyou), 2, 2, 0, 8, "辛", "乙", "", ""},
        {S(keiwakuNyuhaku), 2, 2, 0, 8, "丙", "庚", "", ""},
        {S(suzakuToukou), 2, 2, 0, 8, "丁", "癸", "", ""},
        {S(touda), 2, 2, 0, 8, "癸", "丁", "", ""},
        // Board patterns: a gate or a heaven stem at its palace, the own hour, 五不遇時.
        {B(monpakuKyumon), 2, 2, 0, 2, "", "", "", "休門"},
        {B(monpakuKaimon), 2, 2, 0, 4, "", "", "", "開門"},
        {B(monpakuSeimon), 2, 2, 0, 8, "", "", "", "生門"},
        {B(monpakuKeimon), 2, 2, 0, 6, "", "", "", "景門"},
        {B(gekikeiBo), 2, 2, 0, 4, "戊", "", "", ""},
        {B(gekikeiKi), 2, 2, 0, 3, "己", "", "", ""},
        {B(gekikeiKou), 2, 2, 0, 7, "庚", "", "", ""},
        {B(gekikeiSin), 2, 2, 0, 2, "辛", "", "", ""},
        {B(gekikeiJin), 2, 2, 0, 1, "壬", "", "", ""},
        {B(gekikeiKi10), 2, 2, 0, 1, "癸", "", "", ""},
        {B(nyuboOtu), 3, 3, 0, 3, "乙", "", "", ""},
        {B(nyuboHei), 2, 2, 0, 9, "丙", "", "", ""},
        {B(nyuboTei), 2, 2, 0, 9, "丁", "", "", ""},
        {B(jikanNyuboOtuHituji), 2, 8, 0, 3, "乙", "", "", "", {B(nyuboOtu)}}, // 乙未, 乙 at the south-west
        {B(jikanNyuboHeiInu), 3, 11, 0, 9, "丙", "", "", "", {B(nyuboHei)}}, // 丙戌, 丙 at the north-west
        {B(jikanNyuboBoInu), 5, 11, 0, 9, "戊", "", "", ""},                 // 戊戌, 戊 at the north-west
        {B(jikanNyuboSinUsi), 8, 2, 0, 7, "辛", "", "", ""},                 // 辛丑, 辛 at the north-east
        {B(jikanNyuboJinTatu), 9, 5, 0, 1, "壬", "", "", "", {B(gekikeiJin)}}, // 壬辰, 壬 at the south-east
        {B(gofuguuji), 7, 7, 1, 5, "", "", "", ""}, // 庚午 with the second stem 甲
        // 伏吟 and 反吟 by star and gate, at the north-west (no gate rule there).
        {{PatternGroup::fukuginSei, 1}, 2, 2, 0, 9, "", "", "天蓬", "休門"},
        {{PatternGroup::fukuginSei, 2}, 2, 2, 0, 9, "", "", "天内", "死門"},
        {{PatternGroup::fukuginSei, 3}, 2, 2, 0, 9, "", "", "天任", "生門"},
        {{PatternGroup::fukuginSei, 4}, 2, 2, 0, 9, "", "", "天冲", "傷門"},
        {{PatternGroup::fukuginSei, 5}, 2, 2, 0, 9, "", "", "天輔", "杜門"},
        {{PatternGroup::fukuginSei, 6}, 2, 2, 0, 9, "", "", "天英", "景門"},
        {{PatternGroup::fukuginSei, 7}, 2, 2, 0, 9, "", "", "天柱", "驚門"},
        {{PatternGroup::fukuginSei, 8}, 2, 2, 0, 9, "", "", "天心", "開門"},
        {{PatternGroup::hanginSei, 1}, 2, 2, 0, 9, "", "", "天英", "休門"},
        {{PatternGroup::hanginSei, 2}, 2, 2, 0, 9, "", "", "天内", "生門"},
        {{PatternGroup::hanginSei, 3}, 2, 2, 0, 9, "", "", "天柱", "傷門"},
        {{PatternGroup::hanginSei, 4}, 2, 2, 0, 9, "", "", "天心", "杜門"},
        {{PatternGroup::hanginSei, 5}, 2, 2, 0, 9, "", "", "天任", "死門"},
        {{PatternGroup::hanginSei, 6}, 2, 2, 0, 9, "", "", "天蓬", "景門"},
        {{PatternGroup::hanginSei, 7}, 2, 2, 0, 9, "", "", "天冲", "驚門"},
        {{PatternGroup::hanginSei, 8}, 2, 2, 0, 9, "", "", "天輔", "開門"},
        // 反吟 by stem pair, at the north.
        {{PatternGroup::hangin, 1}, 2, 2, 0, 8, "戊", "辛", "", ""},
        {{PatternGroup::hangin, 2}, 2, 2, 0, 8, "己", "壬", "", ""},
        {hanginKouKi10, 2, 2, 0, 8, "庚", "癸", "", "", {S(dai)}},
        {{PatternGroup::hangin, 4}, 2, 2, 0, 8, "辛", "戊", "", ""},
        {{PatternGroup::hangin, 5}, 2, 2, 0, 8, "壬", "己", "", ""},
        {{PatternGroup::hangin, 6}, 2, 2, 0, 8, "癸", "庚", "", ""},
    };
    // The stem groups, at the north, for each stem s:
    //   年格: 庚 over the second stem 丙, own stem s (丙 is no other pattern's earth under 庚);
    //   飛干格: the second stem 己 over 庚, own stem s;
    //   伏吟: s over s, own stem 戊 and no second stem (庚 over 庚 is 戦格 too).
    for (StemNo s = 1; s <= 10; ++s) {
        const BranchNo si = s; // a branch of the stem's parity
        rows.push_back({stemPattern(PatternGroup::nenkaku, s), s, si, 3, 8, "庚", "丙", "", ""});
        rows.push_back({stemPattern(PatternGroup::hikan, s), s, si, 6, 8, "己", "庚", "", ""});
        RuleBoard f{fukugin(s), 5, 5, 0, 8, "", "", "", ""};
        f.heaven = f.earth = kanName[static_cast<std::size_t>(s)].data();
        if (s == 7) f.also = {S(sen)};
        rows.push_back(f);
    }
    return rows;
}

} // namespace

TEST_F(Detector, OneMinimalBoardPerRule) {
    const auto rows = ruleBoards();
    // Every pattern has its board.
    std::set<int> covered;
    for (const RuleBoard& r : rows) covered.insert(slotOf(r.id));
    EXPECT_EQ(covered.size(), static_cast<std::size_t>(Tkyokaku::textCount));
    for (const RuleBoard& r : rows) {
        SCOPED_TRACE(patternLabel(r.id));
        BoardFields b = board(r.kan, r.si);
        b.ten[r.p] = r.heaven;
        b.ti[r.p] = r.earth;
        b.sei[r.p] = r.star;
        b.mon[r.p] = r.gate;
        steps::kyokakuHantei(b, r.second);
        std::vector<PatternId> expected = r.also;
        expected.push_back(r.id);
        for (int slot = 1; slot <= Tkyokaku::textCount; ++slot) {
            const PatternId id = patternAt(slot);
            const bool listed = std::find(expected.begin(), expected.end(), id) != expected.end();
            for (int p = 1; p <= 9; ++p) {
                const bool where = id.group == PatternGroup::board || p == r.p;
                EXPECT_EQ(kyokaku.holds(id, p), listed && where) << patternLabel(id) << " at palace " << p;
            }
        }
    }
}

// Each rule names its pattern by its label, as the method's texts print it.
TEST(PatternLabels, ByRuleAndByGroup) {
    struct Case {
        PatternId id;
        std::string_view label;
    };
    const Case cases[] = {
        {pattern(SinglePattern::nenpai), "年悖格"},
        {pattern(SinglePattern::touda), "滕蛇格"},
        {pattern(BoardPattern::monpakuKaimon), "門迫（貝門）"},
        {pattern(BoardPattern::jikanNyuboHeiInu), "時干入墓（丙戌のトキに 丙が乾の位置）"},
        {pattern(BoardPattern::gofuguuji), "五不遇時"},
        {{PatternGroup::nenkaku, 1}, "甲の年格"},
        {{PatternGroup::hikan, 10}, "癸の飛干格"},
        {{PatternGroup::fukugin, 4}, "丁の伏吟"},
        {{PatternGroup::fukuginSei, 3}, "天任と生門の伏吟"},
        {{PatternGroup::hangin, 6}, "癸と庚の反吟"},
        {{PatternGroup::hanginSei, 1}, "天英と休門の反吟"},
    };
    for (const Case& c : cases) EXPECT_EQ(patternLabel(c.id), c.label) << slotOf(c.id);
    EXPECT_THROW(patternLabel({PatternGroup::hangin, 7}), OutOfRangeError);
    EXPECT_THROW(patternAt(0), OutOfRangeError);
    // Slots and patterns are one numbering.
    for (int slot = 1; slot <= Tkyokaku::textCount; ++slot) EXPECT_EQ(slotOf(patternAt(slot)), slot);
}
