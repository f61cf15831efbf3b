#pragma once
// The Qt application of a command-line tool: a core application, or, when
// the command line asks for a PDF (--pdf), a GUI application for the fonts
// (offscreen where there is no display), with the font substitutes and a
// note on err when the settings file, and so the footer, cannot be read.

#include <QCoreApplication>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace hoshi::tool {

std::unique_ptr<QCoreApplication> toolApplication(int& argc, char** argv,
                                                  const std::vector<std::string>& args, std::ostream& err,
                                                  const char* program);

} // namespace hoshi::tool
