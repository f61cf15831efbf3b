#pragma once
// ProfileFile: an initialisation file of "[section]" lines and "key=value"
// lines, read and written one key at a time with the platform's profile
// semantics:
//   - every read opens the file anew; nothing is cached;
//   - a write changes one key in place and keeps every other line byte for
//     byte; a missing file, section or key is created;
//   - section and key names match without regard to ASCII case; the first
//     matching section and the first matching key in it count;
//   - names and values are trimmed of blanks on reading; a value is read
//     back up to maxValueLength characters;
//   - the file is Shift-JIS (code page 932) on disk, so files written by
//     earlier versions read as they stand;
//   - a write goes to a temporary file in the same folder, every write
//     checked and flushed, that then replaces the file, so a crash or a full
//     disk never leaves half a file;
//   - only a regular file of at most maxFileSize bytes is read: a FIFO, a
//     device, a folder or a larger file is unreadable settings, read as
//     missing and never overwritten.

#include <QString>
#include <QStringView>
#include <optional>
#include <string>

namespace hoshi {

class ProfileFile {
public:
    static constexpr int maxValueLength = 2047;
    static constexpr std::size_t maxFileSize = 1 << 20;

    explicit ProfileFile(QString path);

    const QString& path() const { return path_; }

    // The value of key in section, or fallback when the file, the section or
    // the key is missing, or the file is unreadable. Bytes that are not code
    // page 932 read as U+FFFD.
    QString read(QStringView section, QStringView key, const QString& fallback = {}) const;

    // Why the file cannot be read as settings, in the user's words, naming
    // the file; nullopt for a readable or a missing file.
    std::optional<QString> problem() const;

    // Sets key in section to value, as given.
    // Throws Error "<file name> に書き込めません" (with the reason when the
    // disk is full) when the file cannot be replaced, Error naming the file
    // and the reason when it exists but cannot be read as settings, and
    // ConversionError when a text holds a character code page 932 lacks; in
    // each case the file stays as it was.
    void write(QStringView section, QStringView key, const QString& value) const;

private:
    // The file's bytes; nullopt when missing; FileError when unreadable.
    std::optional<std::string> bytes() const;

    QString path_;
};

} // namespace hoshi
