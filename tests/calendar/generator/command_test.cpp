// hoshikura-koyomi as a user runs it, and its argument parsing.

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

#include "args.h"
#include "generator/tablefile.h"
#include "tempdir.h"

namespace hoshi::koyomi {
namespace {

using testing::TempDir;

// The exit status of one program run, or -1 when it did not exit normally, with what it wrote to
// stdout and stderr.
struct Outcome {
    int status;
    std::string out, err;
};

// Reads a whole file as bytes, with no line-end translation.
std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the program through the shell with stdout and stderr sent to files in dir; args is pasted
// in unquoted, so callers quote paths themselves, and each run overwrites the previous run's two
// files.
Outcome run(const TempDir& dir, const std::string& args) {
    std::filesystem::path out = dir.path() / "stdout", err = dir.path() / "stderr";
    std::string command =
        std::string("'") + KOYOMI_EXE + "' " + args + " >'" + out.string() + "' 2>'" + err.string() + "'";
    int raw = std::system(command.c_str());
    // WIFEXITED is false when the program was ended by a signal, so such a run reports -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, slurp(out), slurp(err)};
}

TEST(Command, GenerateIntoAFolderAndAgain) {
    TempDir dir;
    std::filesystem::path db = dir.path() / "db";
    // One full year gives 365 day rows, 12 month rows and 1 year row.
    Outcome r = run(dir, "generate --out '" + db.string() + "' --from 2019-01-01 --to 2019-12-31");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readTable(db, schema::TableKind::Day).size(), 365u);
    EXPECT_EQ(readTable(db, schema::TableKind::Month).size(), 12u);
    EXPECT_EQ(readTable(db, schema::TableKind::Year).size(), 1u);
    // A second run replaces the three files and leaves nothing else.
    r = run(dir, "generate --out=" + db.string() + " --from 2020-02-01 --to 2020-02-29 --utc-offset +08:00");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(readTable(db, schema::TableKind::Day).size(), 29u);
    // Three entries means the three table files and no temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(db), {}), 3);
}

TEST(Command, LeapTableOption) {
    TempDir dir;
    std::filesystem::path db = dir.path() / "db", leap = dir.path() / "leap.txt";
    // A leap table of one date, with a comment after #.
    std::ofstream(leap) << "1997-12-18 # moved\n";
    Outcome r = run(dir, "generate --out " + db.string() +
                             " --from 1997-12-18 --to 1997-12-18 --leap-table " + leap.string());
    ASSERT_EQ(r.status, 0) << r.err;
    auto days = readTable(db, schema::TableKind::Day);
    ASSERT_EQ(days.size(), 1u);
    // With this table given, the one day produced reads 陽 and 局 7.
    EXPECT_EQ(days[0][schema::Inyou], "陽");
    EXPECT_EQ(days[0][schema::Kyoku], "7");
}

// Lines after the header: "N 名前 YYYY-MM-DD HH:MM:SS".
std::vector<std::string> termLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    // Every line starting with '#' is dropped, so only the term lines remain.
    for (std::string line; std::getline(in, line);)
        if (!line.starts_with("#")) lines.push_back(line);
    return lines;
}

TEST(Command, TermsListing) {
    TempDir dir;
    // Two years give 24 terms each, 48 lines.
    Outcome r = run(dir, "terms --from 2019 --to 2020");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')),
              "# 二十四節気 2019年～2020年、時刻の順。時刻は日本標準時（JST、UTC+09:00）、秒まで");
    const std::vector<std::string> lines = termLines(r.out);
    ASSERT_EQ(lines.size(), 48u);
    // Numbering starts with 小寒 as 1, and the last term of 2020 is 冬至, numbered 0.
    EXPECT_EQ(lines.front().substr(0, 10), "1 小寒 2");
    EXPECT_NE(r.out.find("\n3 立春 2019-02-04 12:14:"), std::string::npos) << r.out;
    EXPECT_EQ(lines.back().substr(0, std::string("0 冬至 2020-12-21 ").size()), "0 冬至 2020-12-21 ");
    // In time order: the date and time (ISO text) ascend line by line.
    for (std::size_t i = 1; i < lines.size(); ++i)
        EXPECT_LT(lines[i - 1].substr(lines[i - 1].size() - 19), lines[i].substr(lines[i].size() - 19))
            << lines[i];
    // With -00:30 the same 立春 falls 9 hours 30 minutes earlier than in JST: 12:14 becomes 02:44.
    r = run(dir, "terms --from 2019 --to 2019 --utc-offset -00:30");
    EXPECT_NE(r.out.find("時刻は UTC-00:30 の地方時"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\n3 立春 2019-02-04 02:44:"), std::string::npos) << r.out;
}

TEST(Command, ExportAndImport) {
    TempDir dir;
    std::string db = (dir.path() / "db").string(), csv = (dir.path() / "m.csv").string();
    // Three months of 2019 give a month table to export.
    ASSERT_EQ(run(dir, "generate --out " + db + " --from 2019-01-01 --to 2019-03-31").status, 0);
    Outcome r = run(dir, "export --db " + db + " month " + csv + " --sjis");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(run(dir, "import --sjis --db " + db + " month " + csv).status, 0);
    r = run(dir, "import --db " + db + " month " + csv); // Shift-JIS read as UTF-8
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("m.csv の 1 行目："), std::string::npos) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

// Status 2 marks a wrong command line and 1 a file that cannot be read; every message starts with
// the program name and is exactly one line.
TEST(Command, BadInputIsOneLineAndNonZero) {
    struct Row {
        const char* args;
        int status;
        const char* message;
    } rows[] = {
        {"", 2, "コマンドがありません"},
        {"make", 2, "コマンド「make」はありません"},
        {"generate", 2, "--out が必要です"},
        {"generate --out x --from 1799-12-31", 2, "範囲外"},
        {"generate --out x --from 2000-02-30", 2, "暦にある日付を YYYY-MM-DD"},
        {"generate --out x --from 2000-01-02 --to 2000-01-01", 2, "--to より後"},
        {"generate --out x --utc-offset 9", 2, "--utc-offset の時差「9」"},
        {"generate --out x --verbose", 2, "オプション「--verbose」はありません"},
        {"generate --out x --out y", 2, "二度"},
        {"generate --out x --leap-table /nonexistent/leap.txt", 1, "を読めません"},
        {"export --db x week f.csv", 2, "表「week」はありません"},
        {"export --db x day", 2, "表（day, month, year のどれか）とファイル"},
        {"export --db /nonexistent day f.csv", 1, "暦の表「/nonexistent/暦日.DB」がありません"},
        {"import --db x day", 2, "表（day, month, year のどれか）とファイル"},
        {"terms --from 2019", 2, "--to が必要です"},
        {"terms --from 19 --to 2019", 2, "4桁の数字"},
        {"terms --from 2019 --to 2201", 2, "範囲外"},
    };
    // One folder serves every row, since run only writes its stdout and stderr files there.
    TempDir dir;
    for (const Row& row : rows) {
        Outcome r = run(dir, row.args);
        EXPECT_EQ(r.status, row.status) << row.args << ": " << r.err;
        EXPECT_NE(r.err.find(row.message), std::string::npos) << row.args << ": " << r.err;
        EXPECT_EQ(r.err.rfind("hoshikura-koyomi: ", 0), 0u) << row.args << ": " << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << row.args << ": " << r.err;
    }
}

// An offset needs a sign and two-digit hours and minutes, minutes below 60 and no more than
// +14:00; -05:30 gives -(5 × 60 + 30) = -330 minutes.
TEST(Args, UtcOffsets) {
    struct Row {
        const char* text;
        int minutes;
    } good[] = {{"+09:00", 540}, {"-05:30", -330}, {"+00:00", 0}, {"+14:00", 840}};
    for (const Row& r : good) EXPECT_EQ(cli::parseUtcOffset(r.text), r.minutes) << r.text;
    for (const char* bad : {"+9:00", "09:00", "+14:01", "+09:60", "+09-00", ""})
        EXPECT_THROW(cli::parseUtcOffset(bad), cli::UsageError) << bad;
}

TEST(Args, Forms) {
    std::vector<std::string> a = {"generate", "--out", "d", "--from=2000-01-01", "--leap-table", "l"};
    // parseArgs returns a variant holding one command type; std::get throws if another was chosen.
    auto g = std::get<cli::GenerateCommand>(cli::parseArgs(a));
    EXPECT_EQ(g.out, "d");
    EXPECT_EQ(g.options.from, (CivilDate{2000, 1, 1}));
    // --to and --utc-offset were not given, so their defaults show: 2100-12-31 and 540 minutes,
    // UTC+09:00.
    EXPECT_EQ(g.options.to, (CivilDate{2100, 12, 31}));
    EXPECT_EQ(g.options.utcOffsetMinutes, 540);
    EXPECT_EQ(g.leapTable, std::filesystem::path("l"));
    // Options may follow the positional table and file.
    a = {"import", "--db", "d", "year", "y.csv", "--sjis"};
    auto t = std::get<cli::TableCommand>(cli::parseArgs(a));
    EXPECT_TRUE(t.import);
    EXPECT_EQ(t.kind, schema::TableKind::Year);
    EXPECT_EQ(t.file, "y.csv");
    EXPECT_EQ(t.encoding, Encoding::ShiftJis);
    // --from and --to may come in either order.
    a = {"terms", "--to", "2001", "--from", "2000"};
    auto s = std::get<cli::TermsCommand>(cli::parseArgs(a));
    EXPECT_EQ(s.fromYear, 2000);
    EXPECT_EQ(s.toYear, 2001);
}

// What a message quotes is shown, not obeyed: control characters (a NUL
// too, which must not end the message) as codes, a huge value cut with the
// count of what was left out; system and SQLite refusals in Japanese.
TEST(Command, MessagesQuoteSafelyAndSpeakJapanese) {
    TempDir dir;
    const std::string db = (dir.path() / "db").string();
    ASSERT_EQ(run(dir, "generate --out " + db + " --from 2001-05-01 --to 2001-05-10").status, 0);
    const std::filesystem::path loop = dir.path() / "loop";
    // A link to itself, so any path through it loops.
    std::filesystem::create_symlink(loop, loop);
    const std::filesystem::path notDb = dir.path() / "notdb";
    // A folder holding a day table file that is plain text.
    std::filesystem::create_directory(notDb);
    std::ofstream(notDb / "暦日.DB") << "not a database, only text";
    const std::string header = "日,干支,陰陽,局,節気,3元,節入り日,時刻\n";
    // Writes name in dir as binary and returns its full path.
    const auto csv = [&dir](const std::string& name, const std::string& text) {
        std::ofstream(dir.path() / name, std::ios::binary) << text;
        return (dir.path() / name).string();
    };
    const std::string nul =
        csv("nul.csv", header + "2001/05/03,丙" + '\0' + "寅,陽,9,立夏,中元,05/05,20:39\n");
    // Ten million X's after 丙 make a field the message has to cut.
    const std::string huge = csv("huge.csv", header + "2001/05/03,丙" + std::string(10'000'000, 'X') +
                                                 ",陽,9,立夏,中元,05/05,20:39\n");
    const std::string good = csv("good.csv", header + "2001/05/03,丙寅,陽,9,立夏,中元,05/05,20:39\n");
    struct Row {
        std::string args;
        std::vector<std::string> shown; // each in the message
    } rows[] = {
        {"export --db " + db + " $'da\\ty' f.csv", {"表「da[U+0009]y」はありません"}},
        {"import --db " + db + " day " + nul,
         {"干支「丙[U+0000]寅」の二文字目が十二支（子～亥）ではありません。"}},
        {"import --db " + db + " day " + huge, {"干支「丙XXX", "…（以下 9999701 文字省略）」の二文字目"}},
        {"import --db " + loop.string() + " day " + good,
         {"暦のフォルダ「" + loop.string() +
          "」を開けません（シンボリックリンクが多すぎるか、輪になっています）"}},
        {"export --db " + loop.string() + " day f.csv",
         {"暦の表「" + loop.string() +
          "/暦日.DB」を読めません（シンボリックリンクが多すぎるか、輪になっています）"}},
        {"generate --out " + db + " --leap-table " + loop.string(),
         {"シンボリックリンクが多すぎるか、輪になっています"}},
        {"export --db " + notDb.string() + " day f.csv",
         {"を読めません（暦の表のファイルではありません（SQLite: file is not a database））。"}},
        {"import --db " + db + " day /dev/zero",
         {"「/dev/zero」は通常のファイルではないので読みません（デバイスです）。"}},
    };
    for (const Row& row : rows) {
        // Each row goes through bash -c so that $'…' quoting works; only stderr is kept.
        const std::string command = "bash -c \"'" + std::string(KOYOMI_EXE) + "' " + row.args + "\"";
        std::filesystem::path err = dir.path() / "stderr";
        const int raw = std::system((command + " 2>'" + err.string() + "'").c_str());
        const std::string text = slurp(err);
        // Only the export naming an unknown table in the good folder is a usage error, status 2;
        // the rest are status 1.
        EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, row.args.starts_with("export --db " + db) ? 2 : 1)
            << row.args << ": " << text;
        for (const std::string& s : row.shown)
            EXPECT_NE(text.find(s), std::string::npos) << row.args << ": " << text;
        // Even the ten-million-character field must leave a message under 2000 bytes.
        EXPECT_LT(text.size(), 2000u) << row.args;
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << row.args << ": " << text;
        // No byte below 0x20 may appear before the final newline.
        for (char c : text.substr(0, text.size() - 1))
            EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20) << row.args << ": " << text;
    }
    // Every import failed, so the day table still holds the ten days generated above.
    EXPECT_EQ(readTable(db, schema::TableKind::Day).size(), 10u);
}

} // namespace
} // namespace hoshi::koyomi
