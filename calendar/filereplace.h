#pragma once
// Files replaced whole or not at all, small files read with a cap, and the
// refusals of the operating system and of SQLite in the user's words.
//
// replaceFile writes the new content to a file of its own in the target's
// folder (an unnamed O_TMPFILE where the file system has them, else a new
// name made with O_CREAT|O_EXCL), checks every write, flushes it to disk and
// only then renames it over the target. A run killed on the way leaves the
// target as it was, and with O_TMPFILE nothing else.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

#include "errors.h"

namespace hoshi {

// The user's words for an errno value, "ディスクに空きがありません".
std::string systemErrorText(int errnum);

// The user's words for an SQLite result code (primary or extended), with
// SQLite's own text after it: "表が壊れています（SQLite: database disk image
// is malformed）".
std::string sqliteErrorText(int code, std::string_view sqliteText);

// A refusal of the file system: what() names the file and says why in
// Japanese; code() is the errno value, 0 for a refusal of ours (a target
// that is not a regular file, a file over its size cap).
class FileError : public Error {
public:
    FileError(const std::string& text, int code) : Error(text), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// Whether replaceFile writes to the file a symbolic link names (the
// settings file may be a link into a dotfiles folder) or refuses the link.
enum class Links { refuse, follow };

// Replaces the content of `target` by `bytes`. A target that exists must be
// a regular file (after links, when followed): a folder, FIFO, device,
// socket, or a link that is not followed is refused before anything is
// written. An existing target keeps its permission bits (and its owner,
// where the process may set it); a new one gets 0666 less the umask.
// Throws FileError; the target is then as it was.
void replaceFile(const std::filesystem::path& target, std::string_view bytes, Links links = Links::refuse);

// The bytes of `file`, a regular file of at most `limit` bytes (links
// followed). nullopt when there is no such file. Throws FileError for
// anything else: a FIFO (never waited on), device or folder, a file over the
// cap, a file that cannot be read.
std::optional<std::string> readRegularFile(const std::filesystem::path& file, std::size_t limit);

// The write(2) that replaceFile calls, so that a test can fill the disk;
// returns the call it replaces.
using WriteCall = ssize_t (*)(int fd, const void* data, std::size_t size);
WriteCall exchangeWriteCall(WriteCall call);

} // namespace hoshi
