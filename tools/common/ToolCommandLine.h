#pragma once

#include <QString>

class QCommandLineParser;
class QCoreApplication;

// What the tools do with their command line: --help prints the help; an error in it (an unknown
// option, a missing value, an argument that is no option) and every option value a tool cannot use
// are said in one line, and the tool ends with USAGE_ERROR.
class ToolCommandLine
{
public:
    ToolCommandLine() = delete;

    static constexpr int USAGE_ERROR = 2;

    // Parses the arguments; returns only when they parsed, none is left over and no help was asked for.
    static void parse(QCommandLineParser &parser, const QCoreApplication &app);
    // Prints `line` on standard error; returns USAGE_ERROR.
    static int refuse(const QString &line);
};
