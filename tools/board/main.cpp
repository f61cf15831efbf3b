// hoshikura-board: prints one board, or with --batch one JSON line per
// command read from standard input; with --pdf writes a board's report.
// The Qt application is there for the calendar store (Qt Sql), the
// program's folder and, for a report, the fonts.
#include <iostream>

#include "boardtool.h"
#include "programfile.h"
#include "toolapplication.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const auto app = hoshi::tool::toolApplication(argc, argv, args, std::cerr, "hoshikura-board");
    return hoshi::tool::runBoardTool(args, std::cin, std::cout, std::cerr, hoshi::findCalendarFolder(args));
}
