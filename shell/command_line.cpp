/*
 * Turns the arguments into a StartRequest first and acts on it afterwards, so the reading itself
 * prints nothing and changes no directory. Start-up reads them twice: answerBeforeDisplay handles
 * only help and version, and applyCommandLine handles whatever is left once the QApplication
 * exists. In both, an empty optional means that the start goes on, and a number is the exit
 * status.
 */
#include "shell/command_line.h"

#include "core/player_texts.h"
#include "platform/language_memory.h"
#include "platform/translations.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace kelvoro {

namespace {

const QString dataHomeOption = QStringLiteral("data-home");

void describeOptions(QCommandLineParser& parser)
{
    QCoreApplication::setApplicationName(QStringLiteral("kelvoro"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KELVORO_VERSION));
    parser.setApplicationDescription(CommandLineTexts::description());
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption({dataHomeOption, CommandLineTexts::dataHomeOption()});
}

StartRequest failure(const QString& message)
{
    // The text is complete with program name and line end, so describeOptions must have set the
    // application name before this is called.
    return {StartRequest::Action::Fail, {}, QCoreApplication::applicationName() + QStringLiteral(": ") + message + '\n'};
}

void print(std::FILE* stream, const QString& text)
{
    // fputs rather than a printf call, so a percent sign in an argument quoted back is printed as
    // it stands.
    std::fputs(qPrintable(text), stream);
    std::fflush(stream);
}

int answer(const StartRequest& request, const QStringList& arguments)
{
    switch (request.action) {
    case StartRequest::Action::PrintQtHelp: {
        // Qt prints this text itself, with the options of the running application, and exits.
        QCommandLineParser parser;
        describeOptions(parser);
        // process() ends the program itself after printing the help, so the return below is not
        // normally reached.
        parser.process(arguments);
        return 0;
    }
    case StartRequest::Action::PrintHelp:
    case StartRequest::Action::PrintVersion:
        print(stdout, request.text);
        return 0;
    case StartRequest::Action::Fail:
        print(stderr, request.text);
        return 1;
    case StartRequest::Action::Play:
        break;
    }
    return 0;
}

} // namespace

StartRequest readCommandLine(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QCommandLineParser parser;
    describeOptions(parser);
    // parse() only reports a mistake, where process() would print it and exit; that leaves the
    // caller to decide what happens.
    if (!parser.parse(arguments))
        return failure(parser.errorText());
    // The order sets the precedence: help wins over version, and both win over a stray argument,
    // so "--version x" still prints the version.
    if (parser.isSet(QStringLiteral("help")))
        return {StartRequest::Action::PrintHelp, {}, parser.helpText()};
    if (parser.isSet(QStringLiteral("help-all")))
        return {StartRequest::Action::PrintQtHelp, {}, {}};
    if (parser.isSet(QStringLiteral("version")))
        return {StartRequest::Action::PrintVersion, {},
                QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() + '\n'};
    if (!parser.positionalArguments().isEmpty())
        return failure(CommandLineTexts::unexpectedArgument(parser.positionalArguments().first()));
    // The default request means Play with an empty directory, which leaves the current directory
    // alone.
    if (!parser.isSet(dataHomeOption))
        return {};
    const QString directory = dataHomeDirectory(environment);
    if (directory.isEmpty())
        return failure(CommandLineTexts::noDataHome());
    return {StartRequest::Action::Play, directory, {}};
}

bool enterRecordDirectory(const QString& directory, QString* error)
{
    if (!makePrivateDirectory(directory, error))
        return false;
    // The current directory changes only as the last step, so each failure leaves it as it was.
    if (!QFileInfo(directory).isDir() || !QDir::setCurrent(directory)) {
        *error = CommandLineTexts::cannotEnter(directory);
        return false;
    }
    return true;
}

std::optional<int> answerBeforeDisplay(int& argc, char* argv[])
{
    // Qt allows one application object at a time; this one is gone when the function returns,
    // before the QApplication is made.
    const QCoreApplication terminal(argc, argv);
    useLanguage(languageForThisRun());
    // An empty environment is enough, since a request that depends on it is dropped here and read
    // again later.
    const StartRequest request = readCommandLine(QCoreApplication::arguments(), {});
    if (request.action == StartRequest::Action::PrintHelp || request.action == StartRequest::Action::PrintVersion)
        return answer(request, QCoreApplication::arguments());
    return std::nullopt;
}

std::optional<int> applyCommandLine(const QStringList& arguments)
{
    const StartRequest request = readCommandLine(arguments, QProcessEnvironment::systemEnvironment());
    if (request.action != StartRequest::Action::Play)
        return answer(request, arguments);
    QString error;
    // Failing to enter the directory is not fatal: the message goes to stderr and the game starts
    // in the current directory.
    if (!request.recordDirectory.isEmpty() && !enterRecordDirectory(request.recordDirectory, &error))
        print(stderr, QStringLiteral("kelvoro: ") + CommandLineTexts::scoresStayHere(error) + '\n');
    return std::nullopt;
}

} // namespace kelvoro
