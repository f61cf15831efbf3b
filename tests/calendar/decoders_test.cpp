/*
 * Tests the decoders that turn the text fields of calendar records into numbers on the day, hour,
 * month and year calculators, and the helpers under them: stem numbers, the 立春 and 節入り checks,
 * year and month stems and integer reading. Failures are told apart by exception type,
 * ConversionError when a field cannot be read as a number and OutOfRangeError when it is read but
 * not allowed. Several tests reuse one calculator across calls, so a later decode, or a failed
 * one, is checked against what earlier steps left behind.
 */
#include <gtest/gtest.h>

#include "decoders.h"

using namespace hoshi;

namespace {

// A full day record: key, 干支, 陰陽, 局, 節気 and 3元 as given, with a fixed 節入り日 and time that no test
// here varies.
CalendarRecord dayRecord(const std::string& key, const std::string& kansi, const std::string& inyou,
                         const std::string& kyoku, const std::string& sekki, const std::string& sangen) {
    CalendarRecord r;
    r.f = {key, kansi, inyou, kyoku, sekki, sangen, "05/05", "10:00"};
    return r;
}

// Only the four fields of the month and year tables, with 陰陽 always 陰; the other fields stay as
// CalendarRecord leaves them.
CalendarRecord shortRecord(const std::string& key, const std::string& kansi, const std::string& kyoku) {
    CalendarRecord r;
    r.f[0] = key;
    r.f[1] = kansi;
    r.f[2] = "陰";
    r.f[3] = kyoku;
    return r;
}

} // namespace

TEST(DayDecoder, DecodesEveryInput) {
    Tdayban d;
    // 2001/05/03 splits into 2001, 5 and 3; 甲子 gives the first stem and branch, 1 and 1; 陽 reads
    // as 1 and the 局 text "3局" as 3.
    decodeDayRecord(dayRecord("2001/05/03", "甲子", "陽", "3局", "立夏", "上元"), d);
    EXPECT_EQ(d.nen, 2001);
    EXPECT_EQ(d.tuki, 5);
    EXPECT_EQ(d.niti, 3);
    EXPECT_EQ(d.sekkiPalace, 1);
    EXPECT_EQ(d.nenkan, 8);  // 辛巳 year
    EXPECT_EQ(d.tukikan, 9); // 壬辰 month: 3 May lies before 立夏
    EXPECT_EQ(d.kan, 1);
    EXPECT_EQ(d.si, 1);
    EXPECT_EQ(d.inyou, 1);
    EXPECT_EQ(d.kyoku, 3);
    // The same d is reused: 癸亥 gives the last stem and branch, 10 and 12, 陰 reads as 0, and a bare
    // "9" is taken for 局 without a throw.
    decodeDayRecord(dayRecord("2001/05/04", "癸亥", "陰", "9", "處暑", "上元"), d);
    EXPECT_EQ(d.kan, 10);
    EXPECT_EQ(d.si, 12);
    EXPECT_EQ(d.inyou, 0);
    EXPECT_EQ(d.sekkiPalace, 3);
}

TEST(DayDecoder, ModernTermFormKeepsThePreviousPalace) {
    Tdayban d;
    // 處暑 is decoded first so that d holds palace 3; the next day's 処暑 leaves that palace as it was
    // while the stem still moves on to 乙, 2.
    decodeDayRecord(dayRecord("2001/08/23", "甲子", "陰", "3", "處暑", "上元"), d);
    decodeDayRecord(dayRecord("2001/08/24", "乙丑", "陰", "2", "処暑", "上元"), d);
    EXPECT_EQ(d.sekkiPalace, 3);
    EXPECT_EQ(d.kan, 2);
}

TEST(DayDecoder, FailuresAndTheirKinds) {
    struct Case {
        const char* what;
        CalendarRecord r;
        bool conversion;
    };
    // The conversion flag picks the expected exception: an empty record, text in the year, a
    // full-width digit and an empty 局 cannot be read, while a bad month, day, stem, branch or 陰陽
    // is read and refused as out of range.
    const Case cases[] = {
        {"empty record", CalendarRecord{}, true},
        {"month 13", dayRecord("2001/13/03", "甲子", "陽", "3", "立夏", "上元"), false},
        {"day 32", dayRecord("2001/05/32", "甲子", "陽", "3", "立夏", "上元"), false},
        {"year text", dayRecord("20x1/05/03", "甲子", "陽", "3", "立夏", "上元"), true},
        {"branch as stem", dayRecord("2001/05/03", "子子", "陽", "3", "立夏", "上元"), false},
        {"stem as branch", dayRecord("2001/05/03", "甲乙", "陽", "3", "立夏", "上元"), false},
        {"dun", dayRecord("2001/05/03", "甲子", "陰陽", "3", "立夏", "上元"), false},
        {"full-width ju", dayRecord("2001/05/03", "甲子", "陽", "１", "立夏", "上元"), true},
        {"empty ju", dayRecord("2001/05/03", "甲子", "陽", "", "立夏", "上元"), true},
    };
    for (const auto& c : cases) {
        Tdayban d;
        if (c.conversion)
            EXPECT_THROW(decodeDayRecord(c.r, d), ConversionError) << c.what;
        else
            EXPECT_THROW(decodeDayRecord(c.r, d), OutOfRangeError) << c.what;
    }
}

TEST(DayDecoder, EarlierStepsKeepTheirValues) {
    Tdayban d;
    // 陰陽 "X" fails only after the date, the 節気 and the 干支 are stored, which the three checks below
    // rely on.
    EXPECT_THROW(decodeDayRecord(dayRecord("1999/12/31", "甲子", "X", "3", "冬至", "上元"), d),
                 OutOfRangeError);
    EXPECT_EQ(d.nen, 1999);
    EXPECT_EQ(d.sekkiPalace, 8);
    EXPECT_EQ(d.kan, 1); // 干支 comes before 陰陽
}

TEST(HourDecoder, DecodesAndFails) {
    Tjiban j;
    // 丙寅 gives stem and branch 3 and 3, 立夏 is term 9 in palace 1, 中元 is 2, and the hour argument 8
    // is stored as it is.
    decodeHourRecord(dayRecord("2001/05/03", "丙寅", "陽", "1", "立夏", "中元"), 8, j);
    EXPECT_EQ(j.jisi, 8);
    EXPECT_EQ(j.nitikan, 3);
    EXPECT_EQ(j.nitisi, 3);
    EXPECT_EQ(j.sekkiNo, 9);
    EXPECT_EQ(j.sekkiPalace, 1);
    EXPECT_EQ(j.sangen, 2);
    decodeHourRecord(dayRecord("2001/12/22", "丙寅", "陽", "1", "冬至", "中元"), 1, j);
    EXPECT_EQ(j.sekkiNo, 0); // the first 冬至, never the 25th entry

    // Unlike the day decoder, the hour decoder refuses 処暑; it also refuses a 3元 text without its
    // 元, and the hours 13 and 0.
    EXPECT_THROW(decodeHourRecord(dayRecord("2001/05/03", "丙寅", "陽", "1", "処暑", "中元"), 8, j),
                 OutOfRangeError);
    EXPECT_THROW(decodeHourRecord(dayRecord("2001/05/03", "丙寅", "陽", "1", "立夏", "中"), 8, j),
                 OutOfRangeError);
    EXPECT_THROW(decodeHourRecord(dayRecord("2001/05/03", "丙寅", "陽", "1", "立夏", "中元"), 13, j),
                 OutOfRangeError);
    EXPECT_THROW(decodeHourRecord(dayRecord("2001/05/03", "丙寅", "陽", "1", "立夏", "中元"), 0, j),
                 OutOfRangeError);
    // The hour decoder reads neither 陰陽 nor 局.
    EXPECT_NO_THROW(decodeHourRecord(dayRecord("2001/05/03", "丙寅", "?", "?", "立夏", "中元"), 8, j));
}

TEST(MonthDecoder, SolarYearOfTheMonth) {
    Tnenban n;
    Ttukiban t;
    // A January record belongs to the previous solar year: the year calculator gets 2000 and 庚辰,
    // stem 7 and branch 5, while the month calculator keeps 2001 and month 1.
    decodeMonthRecord(shortRecord("2001/01", "己丑", "3"), t, n);
    EXPECT_EQ(n.nen, 2000);
    EXPECT_EQ(n.kan, 7); // 庚辰
    EXPECT_EQ(n.si, 5);
    EXPECT_EQ(t.nen, 2001);
    EXPECT_EQ(t.tuki, 1);
    EXPECT_EQ(t.kan, 6);
    EXPECT_EQ(t.kyoku, 3);
    // The February record puts the year calculator on 2001.
    decodeMonthRecord(shortRecord("2001/02", "庚寅", "2"), t, n);
    EXPECT_EQ(n.nen, 2001);
    EXPECT_THROW(decodeMonthRecord(shortRecord("2001/00", "庚寅", "2"), t, n), OutOfRangeError);
    // A failure after the year step leaves the year calculator on the new year.
    EXPECT_THROW(decodeMonthRecord(shortRecord("2003/05", "X寅", "2"), t, n), OutOfRangeError);
    EXPECT_EQ(n.nen, 2003);
    EXPECT_EQ(n.kan, 10);
}

TEST(YearDecoder, DecodesAndFails) {
    Tnenban n;
    // 1984 甲子 gives stem 1 and 局 5; an empty year or one with trailing text is a conversion error.
    decodeYearRecord(shortRecord("1984", "甲子", "5"), n);
    EXPECT_EQ(n.nen, 1984);
    EXPECT_EQ(n.kan, 1);
    EXPECT_EQ(n.kyoku, 5);
    EXPECT_THROW(decodeYearRecord(shortRecord("", "甲子", "5"), n), ConversionError);
    EXPECT_THROW(decodeYearRecord(shortRecord("1984年", "甲子", "5"), n), ConversionError);
}

TEST(CalendarUtilities, StemNumber) {
    // Only a single stem character counts; an empty text, a branch or a two-character 干支 all give
    // 0.
    EXPECT_EQ(stemNumber("甲"), 1);
    EXPECT_EQ(stemNumber("癸"), 10);
    EXPECT_EQ(stemNumber(""), 0);
    EXPECT_EQ(stemNumber("子"), 0);
    EXPECT_EQ(stemNumber("甲子"), 0);
}

TEST(CalendarUtilities, RisshunAndSetsuiri) {
    // mmdd packs month and day, 204 being 4 February: in 2000 the 4th is still before 立春 and the
    // 5th is not, in 2001 the 3rd is before it and the 4th is not.
    EXPECT_EQ(beforeRisshun(2000, 204), 1);
    EXPECT_EQ(beforeRisshun(2000, 205), 0);
    EXPECT_EQ(beforeRisshun(2001, 204), 0);
    EXPECT_EQ(beforeRisshun(2001, 203), 1);
    EXPECT_EQ(beforeSetsuiri(2000, 307), 0);
    EXPECT_EQ(beforeSetsuiri(2000, 305), 1);
    // mmdd values naming no month, 1305 and 5, give 0 rather than failing.
    EXPECT_EQ(beforeSetsuiri(2000, 1305), 0);
    EXPECT_EQ(beforeSetsuiri(2000, 5), 0);
    // The February column agrees with 立春.
    for (int y = 1900; y < 2100; ++y)
        for (int d = 1; d <= 10; ++d)
            EXPECT_EQ(beforeSetsuiri(y, 200 + d), beforeRisshun(y, 200 + d)) << y << " " << d;
}

TEST(CalendarUtilities, YearMonthStems) {
    struct Case {
        int year, mmdd, yearStem, monthStem;
    };
    // Arguments go mmdd first, year second; 3 February 1984 still takes 10, the stem of the year
    // before, while 10 February takes 1 with month stem 3.
    const Case cases[] = {{1984, 210, 1, 3}, {1984, 203, 10, 2}, {1984, 103, 10, 1}, {2000, 310, 7, 6}};
    for (const auto& c : cases)
        EXPECT_EQ(yearMonthStems(c.mmdd, c.year), std::make_pair(c.yearStem, c.monthStem))
            << c.year << " " << c.mmdd;
}

TEST(CalendarUtilities, IntegerValue) {
    // Leading zeros and a minus sign are read; an empty text, a lone minus, a trailing space and
    // an eleven-digit value are conversion errors.
    EXPECT_EQ(integerValue("0503", Field::monthAndDay), 503);
    EXPECT_EQ(integerValue("-12", Field::year), -12);
    EXPECT_THROW(integerValue("", Field::year), ConversionError);
    EXPECT_THROW(integerValue("-", Field::year), ConversionError);
    EXPECT_THROW(integerValue("1 ", Field::year), ConversionError);
    EXPECT_THROW(integerValue("99999999999", Field::year), ConversionError);
}
