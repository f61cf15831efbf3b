#pragma once
// hoshikura-plan: the direction of a destination from an origin, and the
// next good periods for a purpose in that direction.
//
//   hoshikura-plan [options] [FROM] TO [PURPOSE KIND]

#include <QDate>
#include <QString>
#include <iosfwd>
#include <string>
#include <vector>

namespace hoshi::tool {

extern const char* const planUsageText;

// Given:    args without the program name; out and err; the calendar folder
//           used without --db; today, the date used without --from.
// Returned: 0 (also when the calendar ends before N periods are found:
//           said on err); 2 with one line on err for bad input, a place
//           that is neither a stored name nor coordinates, a places file
//           that cannot be read, a calendar problem or a PDF that cannot be
//           written.
int runPlanTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                const QString& defaultDb, const QDate& today);

} // namespace hoshi::tool
