#pragma once
// What hoshikura-search and hoshikura-plan read alike: the options that say
// where a purpose search starts and how many periods it lists (--db, --from,
// --count), the purpose named by a word, and --female.

#include <QString>
#include <string>
#include <vector>

#include "catalogue.h"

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

// The purpose a command-line word names (short name or caption). Throws
// Error naming the word.
const Purpose& purposeNamed(const std::string& word);

// Throws Error when --female is given for a search without a female set
// (every purpose but 縁づくり).
void checkFemaleOption(const PurposeSearchDef& search, bool female);

} // namespace hoshi::tool
