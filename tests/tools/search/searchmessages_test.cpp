// hoshikura-search's messages: what they quote is shown, not obeyed
// (control characters and a NUL as codes, a huge value cut), and what the
// system or SQLite refuses is said in Japanese.
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "calendarfixture.h"
#include "searchtool.h"

namespace hoshi {
namespace {

// Only the exit status and the error stream are kept; the tool's standard output is written to a
// local stream and dropped.
struct Result {
    int status;
    std::string err;
};

// The tool gets a fixed today of 2026-12-10, so any default it takes from the date stays the same
// on every run.
Result search(const std::vector<std::string>& args, const QString& db) {
    std::ostringstream out, err;
    const int status = tool::runSearchTool(args, out, err, db, QDate(2026, 12, 10));
    return {status, err.str()};
}

TEST(SearchMessages, QuotedSafelyAndInJapanese) {
    QTemporaryDir broken, damaged, loops;
    const std::vector<std::string> good = {"陽", "1", "立夏", "中元", "05/05", "20:39"};
    // Builds one day-table row: the key, the sexagenary pair, then the six fields shared by every
    // row in `good`.
    auto day = [&good](const std::string& key, const std::string& kansi) {
        std::vector<std::string> r{key, kansi};
        r.insert(r.end(), good.begin(), good.end());
        return r;
    };
    // The second record hides a NUL between its two characters, so a search from 2001/05/03
    // reaches 2001/05/04 and is refused on that record's second character.
    test::writeCalendarTable(broken.path(), schema::TableKind::Day,
                             {day("2001/05/03", "丙寅"), day("2001/05/04", std::string("丁") + '\0' + "卯")});
    std::vector<std::vector<std::string>> many;
    for (int d = 1; d <= 28; ++d)
        for (int m = 1; m <= 12; ++m)
            many.push_back(day(schema::makeKey(schema::TableKind::Day, 2001, m, d), "丙寅"));
    test::writeCalendarTable(damaged.path(), schema::TableKind::Day, many);
    {
        QFile f(damaged.filePath(QStringLiteral("暦日.DB")));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 3 * 4096);
        // Overwrites the whole third page, from byte 8192, with one repeated byte, so reading the
        // table fails inside SQLite rather than in the tool's own checks.
        f.seek(2 * 4096);
        f.write(QByteArray(4096, '\xA5'));
    }
    const std::filesystem::path loop = loops.filePath(QStringLiteral("loop")).toStdString();
    std::filesystem::create_symlink(loop, loop);

    const QString calendar = broken.path();
    // The 1000-character purpose shows that a quoted value is cut: 300 characters are kept and the
    // message says 700 were left out.
    struct Row {
        std::vector<std::string> args;
        QString db;
        std::vector<std::string> shown; // each in the message
    } rows[] = {
        {{"kek\x01kon", "year"}, calendar, {"目的「kek[U+0001]kon」はありません"}},
        {{"kekkon", "year\r"}, calendar, {"は盤「year[U+000D]」では探せません"}},
        {{std::string(1000, 'a'), "year"}, calendar, {"目的「aaa", "…（以下 700 文字省略）」はありません"}},
        {{"--from", "2001/05/03", "wagou", "day"},
         calendar,
         {"「2001/05/04」：干支「丁[U+0000]卯」の二文字目が十二支（子～亥）ではありません。"}},
        {{"--from", "2001/05/03", "wagou", "day"}, damaged.path(), {"表が壊れています（SQLite: "}},
        {{"--from", "2001/05/03", "wagou", "day"},
         QString::fromStdString(loop.string()),
         {"が見つかりません"}},
    };
    // Every row is a refusal, so each must exit with status 2 and one short line on the error
    // stream.
    for (const Row& row : rows) {
        const Result r = search(row.args, row.db);
        const std::string& text = r.err;
        EXPECT_EQ(r.status, 2) << text;
        for (const std::string& s : row.shown) EXPECT_NE(text.find(s), std::string::npos) << text;
        // The cut keeps even the 1000-character argument's message under 1500 bytes.
        EXPECT_LT(text.size(), 1500u) << text;
        EXPECT_EQ(text.find("Too many"), std::string::npos) << text;
        // Exactly one newline, which must be the last byte: every byte before it is at least 0x20,
        // so a control character can only appear as a [U+XXXX] code. UTF-8 bytes of the Japanese
        // text are all 0x80 or more and pass.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
        for (char c : text.substr(0, text.empty() ? 0 : text.size() - 1))
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << text;
    }
}

} // namespace
} // namespace hoshi

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // Qt Sql loads the SQLite driver as a plugin
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
