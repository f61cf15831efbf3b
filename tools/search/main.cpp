// hoshikura-search: the periods a purpose screen would find, from the
// command line. The Qt application is there for the calendar store and,
// for a calendar page (--pdf), the fonts.
#include <QDate>
#include <iostream>

#include "programfile.h"
#include "searchtool.h"
#include "toolapplication.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto app = hoshi::tool::toolApplication(argc, argv, args, std::cerr, "hoshikura-search");
    return hoshi::tool::runSearchTool(args, std::cout, std::cerr, hoshi::findCalendarFolder(args),
                                      QDate::currentDate());
}
