/*
 * Checks the shared calendar vocabulary: stem and branch pairs and their place in the sixty cycle,
 * the 旬首 stem of a pair, a year's 干支, the palace rings and Lo Shu numbers, the name tables, and
 * the error raised for each out-of-range input. Most lookups are checked as round trips, a
 * function against its inverse, so one wrong table entry shows up on both sides. Two later tests
 * check that an auspicious-only day calculation leaves the shared detector untouched, and that
 * every field named in an error reads in Japanese.
 */
#include <gtest/gtest.h>

#include "calculators.h"
#include "vocabulary.h"

using namespace hoshi;

// Each pair's 旬首 is the stem heading its decade of the cycle. For example, 甲戌 is pair 11, in
// decade 2, so its head is 5 + 1 = 6 (己). 甲寅 is pair 51, in decade 6, so its head is 10 (癸).
TEST(Vocabulary, JunsyuOfNamedPairs) {
    struct Case {
        int kan, si, jungan;
    };
    // 甲子 戊, 甲戌 己, 甲寅 癸, 乙亥 己, 癸亥 癸, 丙寅 戊 (甲子 decade), 乙丑 戊.
    const Case cases[] = {{1, 1, 5}, {1, 11, 6}, {1, 3, 10}, {2, 12, 6}, {10, 12, 10}, {3, 3, 5}, {2, 2, 5}};
    for (const auto& c : cases) EXPECT_EQ(junsyu(c.kan, c.si), c.jungan) << kanName[c.kan] << siName[c.si];
}

// This walks the whole cycle and checks kansiOf and sexagenary against each other. It also checks
// the decade formula, for example n = 25 gives 5 + 24 / 10 = 7 (庚).
TEST(Vocabulary, SixtyCycleDecadesAndInverse) {
    for (int n = 1; n <= 60; ++n) {
        auto [kan, si] = kansiOf(n);
        EXPECT_EQ(sexagenary(kan, si), n);
        // Decade 1 (甲子) heads with 戊 (5), decade 6 (甲寅) with 癸 (10).
        EXPECT_EQ(junsyu(kan, si), 5 + (n - 1) / 10) << n;
    }
    // Stems repeat every 10 and branches every 12, so pair 11 is stem 1 with branch 11 (甲戌), and
    // pair 60 is 10 with 12 (癸亥).
    EXPECT_EQ(kansiOf(11), std::make_pair(1, 11));
    EXPECT_EQ(kansiOf(60), std::make_pair(10, 12));
}

// A stem and branch of opposite parity, such as 甲 with 丑, never occur together in the cycle, so
// both directions refuse them. The other calls step one past each end of their range.
TEST(Vocabulary, MixedParityAndOutOfRangeAreRefused) {
    EXPECT_THROW(junsyu(1, 2), OutOfRangeError);
    EXPECT_THROW(sexagenary(2, 1), OutOfRangeError);
    EXPECT_THROW(junsyu(0, 1), OutOfRangeError);
    EXPECT_THROW(junsyu(11, 1), OutOfRangeError);
    EXPECT_THROW(junsyu(1, 13), OutOfRangeError);
    EXPECT_THROW(kansiOf(0), OutOfRangeError);
    EXPECT_THROW(kansiOf(61), OutOfRangeError);
    EXPECT_THROW(loshu(10), OutOfRangeError);
    EXPECT_THROW(loshu(0), OutOfRangeError);
    EXPECT_THROW(sekkiPalace(24), OutOfRangeError);
    EXPECT_THROW(at(kanName, 11, Field::stem), OutOfRangeError);
}

// 1984 is 甲子, 1983 is the pair before it, and 1864 is two whole cycles earlier. For 2000, 16 years
// on, the stem is 1 + 16 mod 10 = 7 and the branch is 1 + 16 mod 12 = 5, giving 庚辰.
TEST(Vocabulary, NenKansi) {
    struct Case {
        int nen, kan, si;
    };
    const Case cases[] = {{1984, 1, 1}, {1983, 10, 12}, {2000, 7, 5},
                          {1864, 1, 1}, {1974, 1, 3},   {2001, 8, 6}};
    for (const auto& c : cases) EXPECT_EQ(nenKansi(c.nen), std::make_pair(c.kan, c.si)) << c.nen;
}

// The centre palace 5 and the index 10 have no place on either ring, so both conversions give -1.
// Each outer palace must come back through both rings, and one step each way must return it to
// where it started.
TEST(Vocabulary, RingsAndLoShu) {
    EXPECT_EQ(riti2ring(5), -1);
    EXPECT_EQ(riti2ord(5), -1);
    EXPECT_EQ(riti2ring(10), -1);
    EXPECT_EQ(ring2riti(9), -1);
    for (int p : outerPalaces) {
        EXPECT_EQ(ring2riti(riti2ring(p)), p);
        EXPECT_EQ(ord2riti(riti2ord(p)), p);
        // The two rings run in opposite directions.
        EXPECT_EQ(ringNext(ringNext(p, true), false), p);
    }
    for (int n = 1; n <= 9; ++n) EXPECT_EQ(loshu(loshuPalace(n)), n);
    // Going clockwise from the north, the home gates are 1, 2, ... 8.
    int p = 8;
    for (int g = 1; g <= 8; ++g, p = ringNext(p, true)) EXPECT_EQ(homeMon(p), g);
}

// The lookup is exact, so the variant spelling 処暑 is not found. The centre has an empty direction
// label.
TEST(Vocabulary, NamesAndLabels) {
    EXPECT_EQ(findName(sekkiName, "冬至"), 0);
    EXPECT_EQ(findName(sekkiName, "處暑"), 16);
    EXPECT_EQ(findName(sekkiName, "処暑"), std::nullopt);
    EXPECT_EQ(findName(kanName, "癸", 1), 10);
    EXPECT_EQ(houiLabel[4], "<東> ");
    EXPECT_EQ(houiLabel[5], "");
    EXPECT_EQ(jikokuName[1], "23時");
    // Every one of the 24 節気 must map to an outer palace, never to the centre.
    for (int i = 0; i < 24; ++i) EXPECT_NE(sekkiPalace(i), 5);
}

namespace hoshi {
namespace {

// stemOf must give 0 for any text that is not exactly one stem name: padded text, two stems,
// branch or star names, byte strings that are not names, and embedded NUL bytes.
TEST(Vocabulary, StemOfIsExactLookup) {
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(stemOf(kanName[static_cast<std::size_t>(s)]), s);
    for (std::string_view other : std::initializer_list<std::string_view>{
             "", "子", "亥", "甲 ", " 甲", "甲乙", "天蓬", "\xE7\x94", "abc", std::string_view("\0\0\0", 3)})
        EXPECT_EQ(stemOf(other), 0) << other;
    // The argument is a temporary std::string, so a match has to come from comparing contents
    // rather than the table's own pointer.
    EXPECT_EQ(stemOf(std::string("癸")), 10); // the text, not the table's storage
}

// A calculation that judges the auspicious patterns alone leaves the shared
// detector as the board before left it, and finds the same kitikaku.
TEST(Judge, AuspiciousOnlyLeavesTheDetector) {
    // Both calculators build the same year board. Quick's detector is copied after that, and then
    // each of the 60 day pairs runs fully on one calculator and auspicious-only on the other.
    Calculators full, quick;
    for (Calculators* c : {&full, &quick}) {
        c->nenban.nen = 1984;
        c->nenban.nenKansi();
        c->nenban.keisan();
    }
    const Tkyokaku before = quick.kyokaku;
    for (int n = 1; n <= 60; ++n) {
        auto [kan, si] = kansiOf(n);
        for (Calculators* c : {&full, &quick}) {
            c->dayban.kan = kan;
            c->dayban.si = si;
            // Yin and yang alternate with n, and kyoku runs through 1..9, so the 60 boards differ
            // in more than their 干支.
            c->dayban.inyou = n % 2;
            c->dayban.kyoku = n % 9 + 1;
            c->dayban.sekkiPalace = 4;
            c->dayban.tukikan = n % 10 + 1;
        }
        full.dayban.keisan();
        quick.dayban.keisan(Judge::auspiciousOnly);
        EXPECT_EQ(quick.dayban.kitikaku, full.dayban.kitikaku) << n;
        EXPECT_EQ(quick.kyokaku.kakuFlag, before.kakuFlag) << n;
        EXPECT_EQ(quick.kyokaku.banFlag, before.banFlag) << n;
        EXPECT_EQ(quick.kyokaku.nenkakuFlag, before.nenkakuFlag) << n;
    }
}

} // namespace
} // namespace hoshi

// Every field an error names reads in Japanese, the hour by one name.
TEST(Fields, NamedAsAReaderSeesThem) {
    // This loops over every Field value from 0 through utcOffsetMinutes. The only Latin letters
    // allowed in a field name are "UTC".
    for (int f = 0; f <= static_cast<int>(Field::utcOffsetMinutes); ++f) {
        const std::string name = fieldName(static_cast<Field>(f));
        EXPECT_FALSE(name.empty()) << f;
        std::string letters;
        for (char c : name)
            if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) letters += c;
        EXPECT_TRUE(letters.empty() || letters == "UTC") << f << ": " << name;
    }
    struct Case {
        Field field;
        std::string_view name;
    };
    const Case cases[] = {{Field::ju, "局"},          {Field::hourSlot, "時刻（1..12、子の刻が1）"},
                          {Field::monthStem, "月干"}, {Field::sangen, "3元"},
                          {Field::decade, "旬"},      {Field::responseBoard, "応期盤の番号"}};
    for (const Case& c : cases) EXPECT_EQ(fieldName(c.field), c.name);
    // The code's old words for the hour are one field.
    try {
        // The message is built from the field's name, the value in 「」 and the range.
        checkRange(13, 1, 12, Field::hourSlot);
        FAIL();
    } catch (const OutOfRangeError& e) {
        EXPECT_STREQ(e.what(), "時刻（1..12、子の刻が1）「13」は範囲外です（1～12）。");
    }
}
