/*
 * Writes a file whole or not at all, reads small regular files under a size cap, and turns errno
 * values and SQLite codes into Japanese messages. replaceFile optionally resolves links and checks
 * that the target is a regular file. It then creates a temporary in the same folder (O_TMPFILE, or
 * else a random name), copies the owner and mode, writes and fsyncs the content, gives the file a
 * name, renames it over the target and syncs the folder. The Temporary guard closes the partial
 * file, and removes it once it has a name, on every throw. The write call sits in a swappable
 * static.
 */
#include "filereplace.h"

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "text.h"

namespace hoshi {

namespace {

namespace fs = std::filesystem;

// The pointer lives in a function-local static, so it is set once on first use, and every later
// write and every exchangeWriteCall call share the same slot.
WriteCall& writeCall() {
    static WriteCall call = &::write;
    return call;
}

std::string shown(const fs::path& p) {
    return quoteValue(p.string());
}

[[noreturn]] void refuseWrite(const fs::path& target, int errnum) {
    throw FileError("ファイル" + shown(target) + "に書き込めません（" + systemErrorText(errnum) + "）。",
                    errnum);
}

std::string kindText(mode_t mode) {
    if (S_ISDIR(mode)) return "フォルダです";
    if (S_ISFIFO(mode)) return "名前付きパイプ（FIFO）です";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "デバイスです";
    if (S_ISSOCK(mode)) return "ソケットです";
    if (S_ISLNK(mode)) return "シンボリックリンクです";
    return "通常のファイルではありません";
}

[[noreturn]] void refuseKind(const fs::path& file, mode_t mode, const char* doing) {
    throw FileError(
        shown(file) + "は通常のファイルではないので" + doing + "ません（" + kindText(mode) + "）。", 0);
}

// The file a chain of symbolic links ends at (the last one may not exist).
fs::path followLinks(const fs::path& target) {
    // The walk stops at the first path that lstat cannot read or that is not a link, so a missing
    // final file is returned as the place to create.
    fs::path place = target;
    for (int hops = 0;; ++hops) {
        struct stat st;
        if (::lstat(place.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return place;
        // After 40 links the chain is refused with ELOOP, which also ends links that point back
        // into a loop.
        if (hops == 40) refuseWrite(target, ELOOP);
        char link[PATH_MAX];
        // One byte is kept spare and the length n is used, because readlink does not add a
        // terminating NUL.
        const ssize_t n = ::readlink(place.c_str(), link, sizeof link - 1);
        if (n < 0) refuseWrite(target, errno);
        const fs::path to(std::string(link, static_cast<std::size_t>(n)));
        // A relative link is resolved against the folder that holds the link, not against the
        // current directory.
        place = to.is_absolute() ? to : place.parent_path() / to;
    }
}

// A name beside `place` that nobody can guess: ".name.tmp" and random letters.
fs::path randomName(const fs::path& place) {
    static constexpr char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    // The generator is seeded once per thread from random_device; 12 draws from 62 letters make a
    // clash unlikely, and the callers retry on EEXIST in any case.
    static thread_local std::mt19937_64 random{std::random_device{}()};
    std::string name = "." + place.filename().string() + ".tmp";
    for (int i = 0; i < 12; ++i) name += letters[random() % (sizeof letters - 1)];
    return place.parent_path() / name;
}

// The new content's file descriptor, and its name once it has one.
struct Temporary {
    int fd = -1;
    fs::path name;
    // This runs on every exit path: the partial file is closed and, once it has a name, unlinked,
    // so a failed replace leaves no stray file behind.
    ~Temporary() {
        if (fd >= 0) ::close(fd);
        if (!name.empty()) ::unlink(name.c_str());
    }
};

} // namespace

std::string systemErrorText(int errnum) {
    switch (errnum) {
    case ENOSPC:
        return "ディスクに空きがありません";
    case EDQUOT:
        return "ディスクの使用量の上限に達しています";
    case EACCES:
    case EPERM:
        return "権限がありません";
    case EROFS:
        return "読み込み専用のディスクです";
    case ENOENT:
        return "ファイルかフォルダがありません";
    case ENOTDIR:
        return "途中にフォルダでないものがあります";
    case EISDIR:
        return "フォルダです";
    case ELOOP:
        return "シンボリックリンクが多すぎるか、輪になっています";
    case ENAMETOOLONG:
        return "名前が長すぎます";
    case EIO:
        return "ディスクの読み書きに失敗しました";
    case EEXIST:
        return "同じ名前のものがすでにあります";
    case EXDEV:
        return "別のディスクへは移せません";
    case EBUSY:
    case ETXTBSY:
        return "使用中です";
    case EMFILE:
    case ENFILE:
        return "開いているファイルが多すぎます";
    case ENOMEM:
        return "メモリが足りません";
    case EFBIG:
        return "ファイルが大きすぎます";
    case ENXIO:
    case ENODEV:
        return "装置がありません";
    default:
        // Codes not listed still report their number, so the cause can be traced.
        return "システムのエラーです（エラー番号 " + std::to_string(errnum) + "）";
    }
}

std::string sqliteErrorText(int code, std::string_view sqliteText) {
    std::string what;
    // Masking with 0xFF reduces an extended result code to its primary code: 266
    // (SQLITE_IOERR_READ) becomes 10.
    switch (code & 0xFF) {
    case 11: // SQLITE_CORRUPT
        what = "表が壊れています";
        break;
    case 26: // SQLITE_NOTADB
        what = "暦の表のファイルではありません";
        break;
    case 13: // SQLITE_FULL
        what = "ディスクに空きがありません";
        break;
    case 10: // SQLITE_IOERR
        what = "ディスクの読み書きに失敗しました";
        break;
    case 14: // SQLITE_CANTOPEN
        what = "ファイルを開けません";
        break;
    case 8: // SQLITE_READONLY
        what = "書き込みが許されていません";
        break;
    case 3:  // SQLITE_PERM
    case 23: // SQLITE_AUTH
        what = "権限がありません";
        break;
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        what = "ほかのプログラムが使っています";
        break;
    case 7: // SQLITE_NOMEM
        what = "メモリが足りません";
        break;
    case 19: // SQLITE_CONSTRAINT
        what = "同じキーのレコードが二つあります";
        break;
    case 1: // SQLITE_ERROR: no such table, no such column
        what = "暦の表の形になっていません";
        break;
    default:
        what = "データベースのエラーです";
    }
    // With no SQLite text, only the Japanese reason is returned; otherwise SQLite's text is passed
    // through visibleText before it is appended.
    return sqliteText.empty() ? what : what + "（SQLite: " + visibleText(sqliteText) + "）";
}

WriteCall exchangeWriteCall(WriteCall call) {
    WriteCall old = writeCall();
    // A null call restores the real write(2).
    writeCall() = call ? call : &::write;
    return old;
}

void replaceFile(const fs::path& target, std::string_view bytes, Links links) {
    const fs::path place = links == Links::follow ? followLinks(target) : target;
    struct stat st;
    // lstat is used rather than stat because, with Links::refuse, `place` is the target itself; a
    // symbolic link then fails S_ISREG below and is refused.
    const bool exists = ::lstat(place.c_str(), &st) == 0;
    // Only a missing file is expected here; any other lstat failure is reported.
    if (!exists && errno != ENOENT) refuseWrite(target, errno);
    if (exists && !S_ISREG(st.st_mode)) refuseKind(target, st.st_mode, "書き込み");
    // A bare file name has an empty parent, so "." is used both for the temporary file and for the
    // final folder sync.
    const fs::path folder = place.parent_path().empty() ? fs::path(".") : place.parent_path();

    Temporary temp;
    temp.fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    const bool unnamed = temp.fd >= 0;
    if (!unnamed) {
        // These errno values mean O_TMPFILE is not available on this kernel or file system, so the
        // named fallback is used; any other error is reported.
        if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) refuseWrite(target, errno);
        for (int tries = 0; temp.fd < 0; ++tries) {
            const fs::path name = randomName(place);
            // O_EXCL together with O_NOFOLLOW never opens an existing file or link. A clash with
            // EEXIST draws a new name, for up to 101 attempts.
            temp.fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
            if (temp.fd >= 0)
                temp.name = name;
            else if (errno != EEXIST || tries == 100)
                refuseWrite(target, errno);
        }
    }
    if (exists) {
        // Root may give the file its owner back; anyone else keeps their own.
        if (::fchown(temp.fd, st.st_uid, st.st_gid) != 0 && errno != EPERM) refuseWrite(target, errno);
        // Only the permission, setuid, setgid and sticky bits are copied; without this step the
        // new file would have 0666 less the umask.
        if (::fchmod(temp.fd, st.st_mode & 07777) != 0) refuseWrite(target, errno);
    }
    for (std::string_view left = bytes; !left.empty();) {
        // Writes may be partial, so the loop advances by the count written. EINTR retries, and a
        // zero-byte write is reported as ENOSPC so that the loop cannot spin.
        const ssize_t n = writeCall()(temp.fd, left.data(), left.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) refuseWrite(target, errno);
        if (n == 0) refuseWrite(target, ENOSPC);
        left.remove_prefix(static_cast<std::size_t>(n));
    }
    // The content reaches the disk before any name points to it, so a crash cannot leave the
    // target renamed over unwritten data.
    if (::fsync(temp.fd) != 0) refuseWrite(target, errno);
    if (unnamed) {
        // An O_TMPFILE file has no name. Linking its /proc/self/fd entry with AT_SYMLINK_FOLLOW
        // gives it one, and a clash with EEXIST is retried with a new name.
        const std::string self = "/proc/self/fd/" + std::to_string(temp.fd);
        for (int tries = 0; temp.name.empty(); ++tries) {
            const fs::path name = randomName(place);
            if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0)
                temp.name = name;
            else if (errno != EEXIST || tries == 100)
                refuseWrite(target, errno);
        }
    }
    const int fd = temp.fd;
    // fd is cleared before close so the guard cannot close it twice; the name is kept, so a failed
    // rename still lets the guard remove the temporary.
    temp.fd = -1;
    if (::close(fd) != 0) refuseWrite(target, errno);
    if (::rename(temp.name.c_str(), place.c_str()) != 0) refuseWrite(target, errno);
    // After the rename the name belongs to the target, so the guard must not unlink it.
    temp.name.clear();
    // The rename itself to disk too; a folder that cannot be synced still holds the file.
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::optional<std::string> readRegularFile(const fs::path& file, std::size_t limit) {
    auto refuseRead = [&file](int errnum) -> FileError {
        return FileError("ファイル" + shown(file) + "を読めません（" + systemErrorText(errnum) + "）。",
                         errnum);
    };
    struct stat st;
    // stat follows links. A missing file, or a path part that is not a folder, counts as no such
    // file.
    if (::stat(file.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw refuseRead(errno);
    }
    if (!S_ISREG(st.st_mode)) refuseKind(file, st.st_mode, "読み");
    // Non-blocking, so that a FIFO put in its place meanwhile is not waited on.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // The file was removed between stat and open.
        if (errno == ENOENT) return std::nullopt;
        throw refuseRead(errno);
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    // The type is checked again on the opened descriptor, because the path may have been swapped
    // after the stat.
    if (::fstat(fd, &st) != 0) throw refuseRead(errno);
    if (!S_ISREG(st.st_mode)) refuseKind(file, st.st_mode, "読み");
    const auto tooLarge = [&] {
        return FileError(shown(file) + "は大きすぎます（" + std::to_string(limit) + " バイトまで）。", 0);
    };
    // This refuses early from the recorded size; the read loop checks again in case the file grows
    // while it is read.
    if (static_cast<std::size_t>(st.st_size) > limit) throw tooLarge();
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw refuseRead(errno);
        // A read of zero bytes means end of file.
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > limit) throw tooLarge();
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

} // namespace hoshi
