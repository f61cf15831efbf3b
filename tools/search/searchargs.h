#pragma once
// The options that say where a purpose search starts and how many periods
// it lists, shared by hoshikura-search and hoshikura-plan: --db, --from and
// --count.

#include <QString>
#include <string>
#include <vector>

namespace hoshi::tool {

struct SearchStart {
    QString db;       // the calendar folder
    std::string from; // "YYYY/MM/DD": the search starts after this record
    int count = 1;    // periods listed
};

// When args[i] is --db, --from or --count, reads it and its value
// (advancing i past the value) and returns true; false for any other
// argument. Throws Error in Japanese naming the option for a missing or
// bad value.
bool takeSearchStartOption(const std::vector<std::string>& args, std::size_t& i, SearchStart& s);

} // namespace hoshi::tool
