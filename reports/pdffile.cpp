#include "pdffile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "boardreport.h"
#include "errors.h"
#include "prntunt.h"

namespace hoshi {

namespace {

std::string text(const QString& s) {
    return s.toStdString();
}

// The reason of a failed system call, in the reader's words.
std::string reason(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return "ディスクに空きがありません";
    case EACCES:
    case EPERM:
        return "書き込みが許可されていません";
    case EROFS:
        return "読み取り専用の場所です";
    case ENOENT:
        return "フォルダがありません";
    case ENOTDIR:
        return "途中のフォルダ名がフォルダではありません";
    case ELOOP:
        return "シンボリックリンクが多すぎるか循環しています";
    case EISDIR:
        return "フォルダです";
    case ENAMETOOLONG:
        return "名前が長すぎます";
    case EIO:
        return "入出力エラーです";
    default:
        return "システムエラー " + std::to_string(error);
    }
}

Error refused(const QString& file, int error) {
    return Error("PDF ファイル「" + text(file) + "」に書き込めません（" + reason(error) + "）。");
}

// Writes all bytes to a descriptor; false with errno set on failure.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        left -= n;
    }
    return true;
}

} // namespace

QByteArray reportPdf(const QString& title, Tprntunt& layout, const PagePainter& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(600);
        writer.setPageLayout(reportPageLayout());
        writer.setCreator(QStringLiteral("Hoshikura"));
        writer.setTitle(title);
        QPainter painter;
        if (!painter.begin(&writer)) throw Error("PDF を作れません。");
        try {
            layout.prepareLayout(writer);
            paint(painter, layout);
        } catch (...) {
            painter.end();
            throw;
        }
        if (!painter.end()) throw Error("PDF を作れません。");
    }
    return buffer.data();
}

void writeReportPdf(const QString& file, Tprntunt& layout, const PagePainter& paint) {
    if (file.isEmpty()) throw Error("PDF のファイル名が空です。");
    const QByteArray pdf = reportPdf(QFileInfo(file).completeBaseName(), layout, paint);
    const QByteArray path = QFile::encodeName(file);

    struct stat st {};
    if (::stat(path.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (S_ISDIR(st.st_mode)) throw refused(file, EISDIR);
        // A terminal, a pipe or a device: written to as it is.
        const int fd = ::open(path.constData(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) throw refused(file, errno);
        const bool ok = writeAll(fd, pdf);
        const int error = errno;
        ::close(fd);
        if (!ok) throw refused(file, error);
        return;
    }

    // A link to a file is followed: the file it names is replaced, the link kept.
    QString target = file;
    if (const QFileInfo info(file); info.isSymLink() && !info.canonicalFilePath().isEmpty())
        target = info.canonicalFilePath();
    const QFileInfo t(target);
    const QByteArray temp =
        QFile::encodeName(t.absolutePath() + QStringLiteral("/.") + t.fileName() + QStringLiteral(".XXXXXX"));
    std::string name(temp.constData(), static_cast<size_t>(temp.size()));
    const int fd = ::mkstemp(name.data());
    if (fd < 0) throw refused(file, errno);
    const auto fail = [&](int error) {
        ::close(fd);
        ::unlink(name.c_str());
        return refused(file, error);
    };
    if (!writeAll(fd, pdf) || ::fsync(fd) != 0) throw fail(errno);
    // mkstemp makes the file 600; a report is as readable as any file the reader saves.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, (::stat(QFile::encodeName(target).constData(), &st) == 0) ? (st.st_mode & 07777)
                                                                           : (0666 & ~mask));
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        throw refused(file, error);
    }
    if (::rename(name.c_str(), QFile::encodeName(target).constData()) != 0) {
        const int error = errno;
        ::unlink(name.c_str());
        throw refused(file, error);
    }
}

} // namespace hoshi
