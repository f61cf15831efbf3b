/*
 * Parses the search-start options and the purpose word that both command-line tools accept, and
 * checks --female against a search definition. Every failure throws Error with a message that
 * quotes the bad value.
 */
#include "searchargs.h"

#include <charconv>

#include "errors.h"
#include "schema.h"
#include "text.h"

namespace hoshi::tool {

bool takeSearchStartOption(const std::vector<std::string>& args, std::size_t& i, SearchStart& s) {
    const std::string& a = args[i];
    if (a != "--db" && a != "--from" && a != "--count") return false;
    if (i + 1 == args.size()) throw Error(a + " のあとに値を指定してください。");
    const std::string& v = args[++i];
    if (a == "--db") {
        s.db = QString::fromStdString(v);
    } else if (a == "--from") {
        // The date is kept as text and must already have the day table's key form, with two-digit
        // month and day.
        if (!schema::hasKeyForm(schema::TableKind::Day, v))
            throw Error("--from の日付" + quoteValue(v) + "は YYYY/MM/DD の形で書いてください（月と日は2桁）。");
        s.from = v;
    } else {
        int count = 0;
        // from_chars on its own accepts a numeric prefix such as "5x"; the end-pointer test
        // rejects the remainder. count < 1 rejects 0 and negative values, which from_chars does
        // parse.
        auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), count);
        if (v.empty() || ec != std::errc() || p != v.data() + v.size() || count < 1)
            throw Error("--count の件数" + quoteValue(v) + "は 1 以上の整数で書いてください。");
        s.count = count;
    }
    return true;
}

const Purpose& purposeNamed(const std::string& word) {
    const Purpose* p = findPurpose(word);
    if (!p) throw Error("目的" + quoteValue(word) + "はありません（--help で一覧）。");
    return *p;
}

void checkFemaleOption(const PurposeSearchDef& search, bool female) {
    // An empty femaleSet means the search has no female variant, so --female has nothing to
    // select.
    if (female && search.femaleSet.empty()) throw Error("--female は縁づくり（endukuri）の検索だけに使えます。");
}

} // namespace hoshi::tool
