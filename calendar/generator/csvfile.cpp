/*
 * Converts calendar tables to and from CSV text and runs the export and import of table files.
 * tableToCsv writes a header line, then one line per record, quoting only where needed.
 * tableFromCsv splits the bytes into lines, decodes Shift-JIS one line at a time and parses each
 * line with splitLine. It then checks the header, each record and the rising key order, and throws
 * at the first bad line. importTable parses the whole file before taking the folder lock, merges
 * the records by key and replaces the table.
 */
#include "csvfile.h"

#include <cerrno>

#include "errors.h"
#include "filereplace.h"
#include "recordcheck.h"
#include "sjis.h"
#include "tablefile.h"
#include "text.h"

namespace hoshi::koyomi {

namespace {

namespace fs = std::filesystem;

std::string csvField(const std::string& s) {
    // Only a comma, quote, CR or LF forces quoting, and inside quotes each quote is doubled: a"b
    // is written as "a""b".
    if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
    std::string q = "\"";
    for (char c : s) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// Splits one line into fields; false, with the reason in `why`, for a malformed line.
bool splitLine(std::string_view line, std::vector<std::string>& fields, std::string& why) {
    fields.clear();
    std::size_t i = 0;
    while (true) {
        std::string f;
        // A quoted field may hold commas, and a doubled quote inside it stands for one quote.
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (true) {
                if (i >= line.size()) {
                    why = "引用符（\"）で始まる項目が閉じていません。";
                    return false;
                }
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        f += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                f += line[i++];
            }
            // After the closing quote, only a comma or the end of the line may follow.
            if (i < line.size() && line[i] != ',') {
                why = "引用符で閉じた項目のあとに文字があります。";
                return false;
            }
        } else {
            std::size_t end = line.find(',', i);
            if (end == std::string_view::npos) end = line.size();
            f = std::string(line.substr(i, end - i));
            if (f.find('"') != std::string::npos) {
                why = "引用符で囲まない項目の中に引用符（\"）があります。";
                return false;
            }
            i = end;
        }
        fields.push_back(std::move(f));
        // A comma at the very end makes the loop run once more and add an empty last field: "a,"
        // gives two fields.
        if (i >= line.size()) return true;
        ++i; // the comma
    }
}

// A CSV of the whole calendar is a few megabytes; the cap keeps a link to
// an endless device from filling memory.
constexpr std::size_t maxCsvSize = std::size_t{256} << 20;

std::string readFile(const fs::path& file) {
    // A missing file comes back as nullopt here and is reported with the ENOENT wording.
    std::optional<std::string> text = readRegularFile(file, maxCsvSize);
    if (!text)
        throw Error("ファイル" + quoteValue(file.string()) + "を読めません（" + systemErrorText(ENOENT) +
                    "）。");
    return *text;
}

} // namespace

std::string tableToCsv(schema::TableKind kind, std::span<const CalendarRecord> records, Encoding encoding) {
    const auto& fields = schema::info(kind).fields;
    std::string out;
    // The header is the schema's field names in order, and each record's fields follow that same
    // order.
    for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + std::string(fields[i]);
    out += "\r\n";
    for (const CalendarRecord& r : records) {
        for (std::size_t i = 0; i < fields.size(); ++i) out += (i ? "," : "") + csvField(r.f[i]);
        out += "\r\n";
    }
    // The whole text is converted to Shift-JIS in one step.
    return encoding == Encoding::ShiftJis ? utf8ToSjis(out) : out;
}

std::vector<CalendarRecord> tableFromCsv(schema::TableKind kind, std::string_view bytes, Encoding encoding,
                                         std::string_view source, const BoardCheck& computes) {
    const auto& names = schema::info(kind).fields;
    std::vector<CalendarRecord> out;
    std::vector<std::string> fields;
    int lineNo = 0;
    // The lambda always throws: a Range problem becomes an OutOfRangeError and anything else a
    // ConversionError, each prefixed with the source name and line number.
    auto refuse = [&](RecordProblem::Kind k, const std::string& why) -> void {
        std::string text = std::string(source) + " の " + std::to_string(lineNo) + " 行目：" + why;
        if (k == RecordProblem::Kind::Range) throw OutOfRangeError(text);
        throw ConversionError(text);
    };
    constexpr auto Form = RecordProblem::Kind::Form;
    // The byte-order mark is stripped only for UTF-8 input.
    if (encoding == Encoding::Utf8 && bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    // Trailing line ends are not lines.
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.remove_suffix(1);
    // '\n' never occurs inside a Shift-JIS character, so lines split on bytes.
    while (lineNo == 0 || !bytes.empty()) {
        std::size_t end = bytes.find('\n');
        std::string_view raw = bytes.substr(0, end);
        bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
        ++lineNo;
        // A CR before the LF is dropped, so CRLF and LF files read the same.
        if (raw.ends_with('\r')) raw.remove_suffix(1);
        std::string line;
        if (encoding == Encoding::ShiftJis) {
            try {
                line = sjisToUtf8(raw);
            } catch (const ConversionError&) {
                refuse(Form, "Shift-JIS の文字として読めません（--sjis を外すと UTF-8 として読みます）。");
            }
        } else {
            line = std::string(raw);
        }
        std::string why;
        if (line.empty()) refuse(Form, "空の行があります。");
        if (!splitLine(line, fields, why)) refuse(Form, why);
        if (lineNo == 1) {
            bool header = fields.size() == names.size();
            // The header must match the schema's names exactly in count, order and spelling.
            for (std::size_t i = 0; header && i < names.size(); ++i) header = fields[i] == names[i];
            if (!header) {
                std::string want;
                for (std::size_t i = 0; i < names.size(); ++i) want += (i ? "," : "") + std::string(names[i]);
                refuse(Form, "見出しの行は" + quoteValue(want) + "でなければなりません。");
            }
            continue;
        }
        if (fields.size() != names.size())
            refuse(Form, "項目が " + std::to_string(fields.size()) + " 個あります（" +
                             std::to_string(names.size()) + " 個のはずです）。");
        CalendarRecord r;
        for (std::size_t i = 0; i < names.size(); ++i) r.f[i] = std::move(fields[i]);
        // The content checks come from recordProblem, which is given `computes` to run.
        if (auto p = recordProblem(kind, r, computes)) refuse(p->kind, p->text);
        // Keys must rise strictly, which also refuses a repeated key; the merge in importTable
        // relies on this order.
        if (!out.empty() && !(out.back().key() < r.key()))
            refuse(RecordProblem::Kind::Range, std::string(names[0]) + quoteValue(r.key()) + "が前の行の「" +
                                                   out.back().key() +
                                                   "」より後ではありません（古い順に並べてください）。");
        out.push_back(std::move(r));
    }
    // A file that holds only the header line is refused.
    if (out.empty()) refuse(Form, "見出しの行のあとにレコードがありません。");
    return out;
}

// The whole table is read and the CSV is built in memory before replaceFile writes anything.
void exportTable(const fs::path& dbDir, schema::TableKind kind, const fs::path& file, Encoding encoding) {
    // A new file made beside the target, renamed over it when complete; a
    // target that is not a regular file is refused, an existing one keeps
    // its mode.
    replaceFile(file, tableToCsv(kind, readTable(dbDir, kind), encoding), Links::refuse);
}

ImportCount importTable(const fs::path& dbDir, schema::TableKind kind, const fs::path& file,
                        Encoding encoding, const BoardCheck& computes) {
    // Parsing and checking happen before the lock is taken, so a bad file is refused without
    // touching the table.
    const std::vector<CalendarRecord> incoming =
        tableFromCsv(kind, readFile(file), encoding, file.filename().string(), computes);
    // The table is read under the lock that its replacement holds, so that
    // no other import or generate can come between.
    TableReplacement folder(dbDir);
    std::vector<CalendarRecord> current;
    std::error_code ec;
    // A table with no file yet is merged against an empty list; passing ec keeps a failed status
    // check from throwing.
    if (fs::exists(fs::symlink_status(dbDir / std::string(schema::info(kind).fileName), ec)))
        current = folder.read(kind);
    // Both lists are in key order (the file's is checked); merge them.
    std::vector<CalendarRecord> merged;
    merged.reserve(current.size() + incoming.size());
    ImportCount count;
    std::size_t i = 0, j = 0;
    // This is a two-way merge of sorted lists: on equal keys the file's record is kept and the
    // table's is skipped. Example: a table of A, C and a file of B, C give A, B, C, with one
    // record added and one replaced.
    while (i < current.size() || j < incoming.size()) {
        if (j == incoming.size() || (i < current.size() && current[i].key() < incoming[j].key())) {
            merged.push_back(current[i++]);
        } else {
            if (i < current.size() && current[i].key() == incoming[j].key()) {
                ++i;
                ++count.replaced;
            } else {
                ++count.added;
            }
            merged.push_back(incoming[j++]);
        }
    }
    // replace takes spans of kinds and of rows, here one table with its merged rows.
    schema::TableKind kinds[] = {kind};
    std::span<const CalendarRecord> rows[] = {merged};
    folder.replace(kinds, rows);
    return count;
}

} // namespace hoshi::koyomi
