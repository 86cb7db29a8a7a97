/*
 * Checks a tool's arguments in a fixed order, syntax first, then help, then stray arguments, and
 * ends the process at the first that applies.
 */
#include "ToolCommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdlib>

void ToolCommandLine::parse(QCommandLineParser &parser, const QCoreApplication &app)
{
    const QString name = QCoreApplication::applicationName() + QLatin1String(": ");
    // QCommandLineParser::process() would exit by itself on an error; parse() leaves the message
    // and the exit status to refuse().
    if (!parser.parse(app.arguments()))
        std::exit(refuse(name + parser.errorText()));
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    if (const QStringList stray = parser.positionalArguments(); !stray.isEmpty())
        std::exit(refuse(name + QStringLiteral("unexpected argument \"%1\"").arg(stray.constFirst())));
}

int ToolCommandLine::refuse(const QString &line)
{
    QTextStream(stderr) << line << Qt::endl;
    return USAGE_ERROR;
}
