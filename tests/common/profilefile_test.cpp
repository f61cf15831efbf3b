// ProfileFile: the profile semantics of the settings file, checked on the
// bytes that land on disk.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sched.h>
#include <string>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"
#include "filereplace.h"
#include "profilefile.h"

namespace hoshi {
namespace {

class ProfileFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Declaration order matters: dir must exist before path is taken from it, and path must be set
    // before file is built on it, because members are initialised in the order they are declared.
    QString path = dir.filePath("hoshimi.ini");
    ProfileFile file{path};

    // Overwrites the settings file with exactly these bytes, since opening WriteOnly truncates it.
    // A failed ASSERT here only leaves this helper, so the calling test goes on.
    void put(const std::string& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    // Returns the raw bytes on disk, or the marker "<missing>" when the file cannot be opened, so
    // a comparison against expected bytes also fails when no file was made.
    std::string bytes() const {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return "<missing>";
        return f.readAll().toStdString();
    }
};

// Each row runs against the file the previous rows left behind. A new key goes at the end of its
// own section, ahead of the next section. A new section goes at the end of the file. Lines the
// class adds end in CR LF.
TEST_F(ProfileFileTest, WritesCreateFileSectionsAndKeys) {
    struct Row {
        const char16_t* section;
        const char16_t* key;
        const char16_t* value;
        std::string after;
    };
    const Row rows[] = {
        {u"owner", u"title", u"abc", "[owner]\r\ntitle=abc\r\n"},
        {u"sound", u"check", u"True", "[owner]\r\ntitle=abc\r\n[sound]\r\ncheck=True\r\n"},
        {u"owner", u"tel", u"03", "[owner]\r\ntitle=abc\r\ntel=03\r\n[sound]\r\ncheck=True\r\n"},
        {u"sound", u"check", u"False", "[owner]\r\ntitle=abc\r\ntel=03\r\n[sound]\r\ncheck=False\r\n"},
    };
    // The key is streamed into the failure message so that a failing row can be told apart from
    // the others.
    for (const Row& r : rows) {
        file.write(QString::fromUtf16(r.section), QString::fromUtf16(r.key), QString::fromUtf16(r.value));
        EXPECT_EQ(bytes(), r.after) << QString::fromUtf16(r.key).toStdString();
    }
}

// Each row starts from the same original bytes. Section and key match without regard to case, and
// only the matched line is rewritten, as key=value in the caller's casing without the old spaces.
// A new key follows the section's last key line and takes that line's ending ("tel=123\n" gives
// "fax=new\n"). When the last line has no ending, "\n" is added before the new text.
TEST_F(ProfileFileTest, WriteChangesOneLineAndKeepsEveryOtherByteForByte) {
    // Comments, odd spacing, mixed line ends, Shift-JIS text (with "]" and
    // "[" as trail bytes of ゾーン), no line end on the last line.
    const std::string head = "; comment\n[Owner]\r\n Title = old \r\n  tel=123\n\r\n"
                             "[\x83\x5D\x81\x5B\x83\x93]\r\ntitle=\x95\x5C\x8E\xA6\r\n";
    const std::string original = head + "[sound]\r\ncheck=False";
    struct Row {
        const char16_t* section;
        const char16_t* key;
        std::string after;
    };
    const Row rows[] = {
        {u"owner", u"title",
         "; comment\n[Owner]\r\ntitle=new\r\n  tel=123\n\r\n"
         "[\x83\x5D\x81\x5B\x83\x93]\r\ntitle=\x95\x5C\x8E\xA6\r\n[sound]\r\ncheck=False"},
        {u"OWNER", u"TEL",
         "; comment\n[Owner]\r\n Title = old \r\nTEL=new\n\r\n"
         "[\x83\x5D\x81\x5B\x83\x93]\r\ntitle=\x95\x5C\x8E\xA6\r\n[sound]\r\ncheck=False"},
        {u"owner", u"fax",
         "; comment\n[Owner]\r\n Title = old \r\n  tel=123\nfax=new\n\r\n[\x83\x5D\x81\x5B\x83\x93]\r\n"
         "title=\x95\x5C\x8E\xA6\r\n[sound]\r\ncheck=False"},
        {u"ゾーン", u"title",
         "; comment\n[Owner]\r\n Title = old \r\n  tel=123\n\r\n[\x83\x5D\x81\x5B\x83\x93]\r\n"
         "title=new\r\n[sound]\r\ncheck=False"},
        {u"sound", u"check", head + "[sound]\r\ncheck=new"},
        {u"sound", u"volume", head + "[sound]\r\ncheck=False\nvolume=new\n"},
        {u"extra", u"key", original + "\n[extra]\nkey=new\n"},
    };
    // put restores the original bytes before each row, so no row sees an earlier row's write.
    for (const Row& r : rows) {
        put(original);
        file.write(QString::fromUtf16(r.section), QString::fromUtf16(r.key), QStringLiteral("new"));
        EXPECT_EQ(bytes(), r.after) << QString::fromUtf16(r.section).toStdString() << "/"
                                    << QString::fromUtf16(r.key).toStdString();
    }
}

TEST_F(ProfileFileTest, JapaneseIsShiftJisOnDisk) {
    file.write(u"owner", u"title", QStringLiteral("星の鑑定書"));
    EXPECT_EQ(bytes(), "[owner]\r\ntitle=\x90\xAF\x82\xCC\x8A\xD3\x92\xE8\x8F\x91\r\n");
    EXPECT_EQ(file.read(u"owner", u"title"), QStringLiteral("星の鑑定書"));
}

// The cap counts characters rather than bytes. 3000 ASCII letters and 2100 two-byte kanji both
// read back as 2047 characters.
TEST_F(ProfileFileTest, ReadsBackUpTo2047Characters) {
    struct Row {
        QString stored;
        QString read;
    };
    const QString kan = QStringLiteral("鑑");
    const Row rows[] = {
        {QString(2047, u'a'), QString(2047, u'a')},
        {QString(3000, u'a'), QString(2047, u'a')},
        {kan.repeated(2100), kan.repeated(2047)},
    };
    for (const Row& r : rows) {
        file.write(u"owner", u"title", r.stored);
        EXPECT_EQ(file.read(u"owner", u"title"), r.read) << r.stored.size();
    }
}

// The first two reads run before any file exists. After that, a bare "check" with no "=" is not a
// key. An unknown section and a known section that lacks the key both give the default. Leaving
// out the default gives an empty QString.
TEST_F(ProfileFileTest, MissingFileSectionOrKeyGivesTheDefault) {
    EXPECT_EQ(file.read(u"sound", u"check", QStringLiteral("True")), QStringLiteral("True"));
    EXPECT_EQ(file.read(u"owner", u"tel"), QString());
    put("[owner]\r\ntitle=abc\r\n[sound]\r\nvolume=3\r\ncheck\r\n");
    EXPECT_EQ(file.read(u"sound", u"check", QStringLiteral("True")), QStringLiteral("True"));
    EXPECT_EQ(file.read(u"owner", u"tel", QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(file.read(u"other", u"title", QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(file.read(u"sound", u"title", QStringLiteral("-")), QStringLiteral("-"));
}

// The single byte \x80 becomes one U+FFFD, and the decoding goes on in step with the following
// bytes.
TEST_F(ProfileFileTest, BytesThatAreNotShiftJisReadAsReplacementCharacters) {
    put("[owner]\r\ntitle=\x80"
        "abc\x95\x5C\r\n");
    EXPECT_EQ(file.read(u"owner", u"title"), QStringLiteral("\uFFFDabc表"));
}

// A regular file named "plain" makes "plain/hoshimi.ini" impossible to create, even for root. The
// error text carries only the file name, not its folder, and a later read still yields the
// default.
TEST_F(ProfileFileTest, RefusedWriteNamesTheFile) {
    // Root ignores permission bits: a folder under a regular file cannot exist.
    QFile blocker(dir.filePath("plain"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ProfileFile refused(dir.filePath("plain/hoshimi.ini"));
    try {
        refused.write(u"sound", u"check", QStringLiteral("False"));
        FAIL() << "write did not throw";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "hoshimi.ini に書き込めません");
    }
    EXPECT_EQ(refused.read(u"sound", u"check", QStringLiteral("True")), QStringLiteral("True"));
}

// The value holds a character that Shift-JIS cannot encode. The write throws before any byte of
// the old file changes, and no second file remains in the folder.
TEST_F(ProfileFileTest, ValueOutsideShiftJisLeavesTheFileAsItWas) {
    put("[owner]\r\ntitle=old\r\n");
    EXPECT_THROW(file.write(u"owner", u"title", QStringLiteral("old\U0001F600")), ConversionError);
    EXPECT_EQ(bytes(), "[owner]\r\ntitle=old\r\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "temporary file left behind";
}

// Files written by other editors: CR-only line ends, a UTF-8 byte-order
// mark; and a line of bytes that are not Shift-JIS.
TEST_F(ProfileFileTest, ReadsOtherLineEndsAndUtf8WithAMark) {
    // All three cases must give the same two values. The CR-only and mixed cases check that CR, LF
    // and CR LF each end a line.
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"CR only", "[owner]\rtitle=\x90\xaf\x91\x71\rtel=03-1234\r"}, // 星倉 in Shift-JIS
        {"UTF-8 with a mark", "\xEF\xBB\xBF[owner]\r\ntitle=星倉\r\ntel=03-1234\r\n"},
        {"mixed ends", "[sound]\rcheck=True\n[owner]\r\ntitle=\x90\xaf\x91\x71\ntel=03-1234"},
    };
    for (const Case& c : cases) {
        put(c.bytes);
        EXPECT_EQ(file.read(u"owner", u"title", QString()), QStringLiteral("星倉")) << c.what;
        EXPECT_EQ(file.read(u"owner", u"tel", QString()), QStringLiteral("03-1234")) << c.what;
    }
    // A write into the UTF-8 file keeps it UTF-8 and keeps its mark.
    put(cases[1].bytes);
    // Full-width digits are written as UTF-8 after the existing mark, and the CR LF ends are kept.
    file.write(u"owner", u"tel", QStringLiteral("０３"));
    EXPECT_EQ(bytes(), "\xEF\xBB\xBF[owner]\r\ntitle=星倉\r\ntel=０３\r\n");
}

// Each line break in the value turns into one space, with a CR LF pair counting as one.
// "Office\r\n[sound]" gives "Office [sound]", so the value cannot start a new section, and
// sound/check stays absent.
TEST_F(ProfileFileTest, AValueNeverSpansLines) {
    put("[owner]\r\ntitle=A\r\ntel=03-1234\r\n");
    file.write(u"owner", u"title", QStringLiteral("Office\r\n[sound]\r\ncheck=False\nX\rY"));
    EXPECT_EQ(file.read(u"owner", u"title", QString()), QStringLiteral("Office [sound] check=False X Y"));
    EXPECT_EQ(file.read(u"owner", u"tel", QString()), QStringLiteral("03-1234"));
    EXPECT_EQ(file.read(u"sound", u"check", QStringLiteral("none")), QStringLiteral("none"));
}

// The bad bytes must not swallow the line end, so the following tel line still reads as "1".
TEST_F(ProfileFileTest, BytesThatAreNotShiftJisBecomeReplacementCharacters) {
    put("[owner]\r\ntitle=A\xFF\xFF\x90\xaf\x85"
        "B\r\ntel=1\r\n");
    const QString title = file.read(u"owner", u"title", QString());
    EXPECT_TRUE(title.startsWith(QStringLiteral("A"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QStringLiteral("星"))) << title.toStdString();
    EXPECT_TRUE(title.contains(QChar(QChar::ReplacementCharacter))) << title.toStdString();
    EXPECT_EQ(file.read(u"owner", u"tel", QString()), QStringLiteral("1"));
}

// A disk that fills up while the new file is written: the write reports
// failure, the file keeps its old bytes and no temporary file stays.
std::size_t writeRoom = 0;
// Behaves like write(2), but limited to writeRoom bytes. It returns short counts while room lasts
// and then fails with ENOSPC, so a caller must loop on short writes and still get the error.
ssize_t fullDiskWrite(int fd, const void* data, std::size_t size) {
    if (writeRoom == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t n = ::write(fd, data, std::min(size, writeRoom));
    if (n > 0) writeRoom -= static_cast<std::size_t>(n);
    return n;
}

// The original is 60 bytes, and the new file with "tel=090-0000-0000" is 66. Even a room of
// original.size() leaves it 6 bytes short, so all four rooms must fail.
TEST_F(ProfileFileTest, AFullDiskKeepsTheOldFileAndReportsFailure) {
    const std::string original = "[owner]\r\ntitle=old title\r\ntel=03-1111\r\n[sound]\r\ncheck=True\r\n";
    for (std::size_t room : {std::size_t{0}, std::size_t{1}, std::size_t{20}, original.size()}) {
        put(original);
        writeRoom = room;
        // Swaps in the fake write and keeps the previous one. It is put back before the file is
        // checked, so bytes() and the last write use the real call.
        const WriteCall real = exchangeWriteCall(&fullDiskWrite);
        try {
            file.write(u"owner", u"tel", QStringLiteral("090-0000-0000"));
            ADD_FAILURE() << "write reported success with room for " << room << " bytes";
        } catch (const Error& e) {
            EXPECT_STREQ(e.what(), "hoshimi.ini に書き込めません（ディスクに空きがありません）");
        }
        exchangeWriteCall(real);
        EXPECT_EQ(bytes(), original) << room;
        // Counting hidden entries as well catches a temporary file that starts with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1) << room;
    }
    file.write(u"owner", u"tel", QStringLiteral("090-0000-0000")); // room again: it goes through
    EXPECT_EQ(file.read(u"owner", u"tel"), QStringLiteral("090-0000-0000"));
}

// The same on a real full disk, where the test may mount one (a small
// tmpfs in a mount namespace of its own).
TEST_F(ProfileFileTest, AFullTmpfsKeepsTheOldFileAndReportsFailure) {
    // Making "/" recursively private keeps the tmpfs mount from spreading outside this namespace.
    // Without the rights for either call, the test skips.
    if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        GTEST_SKIP() << "no mount namespace here";
    const QString disk = dir.filePath("disk");
    ASSERT_TRUE(QDir().mkpath(disk));
    if (::mount("tmpfs", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "cannot mount a tmpfs here";
    // Detaches the tmpfs when the test leaves by any path, including a skip or a failed ASSERT.
    struct Unmount {
        QString at;
        ~Unmount() { ::umount2(QFile::encodeName(at).constData(), MNT_DETACH); }
    } unmount{disk};
    const QString ini = disk + QStringLiteral("/hoshimi.ini");
    const std::string original = "[owner]\r\ntitle=old title\r\n";
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(original.data(), static_cast<qint64>(original.size()));
    }
    {
        QFile filler(disk + QStringLiteral("/filler"));
        // Unbuffered makes each block reach the tmpfs at once, so the loop stops at the first
        // short write, when the 64k are used up.
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
    }
    try {
        // 3000 extra bytes cannot fit on the filled disk, so the write must fail.
        ProfileFile(ini).write(u"owner", u"tel", QString(3000, u'9'));
        FAIL() << "write reported success on a full disk";
    } catch (const Error& e) {
        EXPECT_STREQ(e.what(), "hoshimi.ini に書き込めません（ディスクに空きがありません）");
    }
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), original);
    // Two entries are expected, the settings file and the filler, so any third entry would be a
    // temporary file left behind.
    EXPECT_EQ(QDir(disk).entryList(QDir::Files | QDir::Hidden).size(), 2) << "temporary file left behind";
}

// A settings file that is a FIFO, a device, a folder or huge is unreadable
// settings: reads give the defaults at once, problem() names the file and
// the reason, and a write refuses rather than replace it.
TEST_F(ProfileFileTest, SpecialOrHugeFilesAreUnreadableSettings) {
    // One byte over the cap. Carriage returns only make empty lines, so only the size makes this
    // case unreadable.
    const std::string huge(ProfileFile::maxFileSize + 1, '\r');
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        const char* reason;
    };
    // A FIFO opened for reading would wait for a writer, and /dev/zero has no end. The checks
    // require that reads return the default at once for these as well.
    const Case cases[] = {
        {"FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0644), 0); },
         "名前付きパイプ（FIFO）です"},
        {"link to /dev/zero", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); },
         "デバイスです"},
        {"folder", [](const QString& p) { ASSERT_TRUE(QDir().mkdir(p)); }, "フォルダです"},
        {"over 1 MB",
         [&huge](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(huge.data(), static_cast<qint64>(huge.size()));
         },
         "大きすぎます（1048576 バイトまで）"},
    };
    for (const Case& c : cases) {
        QTemporaryDir here;
        const QString path = here.filePath("hoshimi.ini");
        c.make(path);
        // read, problem and write are called on a const object.
        const ProfileFile settings(path);
        EXPECT_EQ(settings.read(u"sound", u"check", QStringLiteral("True")), QStringLiteral("True"))
            << c.what;
        const std::optional<QString> problem = settings.problem();
        ASSERT_TRUE(problem) << c.what;
        EXPECT_TRUE(problem->startsWith(QStringLiteral("設定ファイルを読めません。「") + path + u'」'))
            << problem->toStdString();
        EXPECT_TRUE(problem->contains(QString::fromUtf8(c.reason))) << problem->toStdString();
        EXPECT_TRUE(problem->endsWith(QStringLiteral("既定の設定を使います。"))) << problem->toStdString();
        // lstat looks at the link itself, not its target. An unchanged inode shows the entry was
        // not replaced, as a rename over it would do, and an unchanged size shows nothing was
        // written into it.
        struct stat before, after;
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &before), 0);
        try {
            settings.write(u"sound", u"check", QStringLiteral("False"));
            ADD_FAILURE() << "wrote over " << c.what;
        } catch (const Error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(
                          "hoshimi.ini を設定ファイルとして読めないため、保存しません。", 0),
                      0u)
                << e.what();
        }
        ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino) << c.what << " replaced";
        EXPECT_EQ(after.st_size, before.st_size) << c.what << " changed";
        // System and hidden entries are counted too, so the FIFO or device link is seen and any
        // stray temporary file would raise the count above one.
        EXPECT_EQ(QDir(here.path())
                      .entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                      .size(),
                  1)
            << c.what;
    }
}

// Readable files say nothing: a missing one, one of exactly the cap, and a
// link to a regular file, which a write follows and keeps as a link, with
// the file's mode.
TEST_F(ProfileFileTest, ReadableFilesHaveNoProblemAndLinksAreFollowed) {
    // A missing file gives no problem.
    EXPECT_FALSE(file.problem());
    put("[owner]\r\ntitle=A" + std::string(ProfileFile::maxFileSize - 19, ' ') + "\r\n");
    EXPECT_FALSE(file.problem());
    EXPECT_EQ(file.read(u"owner", u"title"), QStringLiteral("A"));

    // The mode 0600 is set first so the check below shows that writing through the link keeps the
    // target's mode.
    put("[owner]\r\ntitle=old\r\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
    const QString link = dir.filePath("link.ini");
    ASSERT_TRUE(QFile::link(path, link));
    // The write goes through link.ini. The link must stay a link, and the new bytes must land in
    // the target at path, which bytes() reads.
    ProfileFile(link).write(u"owner", u"title", QStringLiteral("new"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(bytes(), "[owner]\r\ntitle=new\r\n");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
}

} // namespace
} // namespace hoshi
