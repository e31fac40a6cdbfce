// The command line: help, version and mistakes, and where each start keeps the record file.
#include "core/record_image.h"
#include "core/record_keeping.h"
#include "screens/effect_runner.h"
#include "shell/command_line.h"
#include "tests/support/game_fixture.h"
#include "tests/support/scoped_env.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <sys/stat.h>

namespace kelvoro::testing {
namespace {

using Action = StartRequest::Action;

// Checks how a start's arguments and environment become a request, and then what such a request
// does to real directories. The first tests hand readCommandLine a hand-made environment, so the
// expected directory follows from the listed variables alone. The RecordPlace tests instead set
// the process's own XDG_DATA_HOME, call applyCommandLine, which returns nothing when the game may
// go on, and then perform a read or write of the record to see where the file lands. The command
// line must be applied before the record is touched, since it settles the directory.
QProcessEnvironment environment(std::initializer_list<std::pair<const char*, const char*>> variables)
{
    QProcessEnvironment env;
    for (const auto& [name, value] : variables)
        env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
    return env;
}

TEST(CommandLine, ChoosesTheRecordDirectory)
{
    const struct {
        const char* why;
        QStringList arguments;
        QProcessEnvironment env;
        Action action;
        // Empty with Play means that the current directory stays in use; a request that does not
        // play is expected to carry no directory either.
        QString directory;
    } cases[] = {
        {"a terminal start keeps the current directory", {"kelvoro"},
         environment({{"XDG_DATA_HOME", "/d"}, {"HOME", "/h"}}), Action::Play, ""},
        {"the launcher's option uses the data home", {"kelvoro", "--data-home"},
         environment({{"XDG_DATA_HOME", "/d/share"}, {"HOME", "/h"}}), Action::Play, "/d/share/kelvoro"},
        {"a trailing slash is not doubled", {"kelvoro", "--data-home"},
         environment({{"XDG_DATA_HOME", "/d/share/"}}), Action::Play, "/d/share/kelvoro"},
        {"no data home: the default under HOME", {"kelvoro", "--data-home"},
         environment({{"HOME", "/home/p"}}), Action::Play, "/home/p/.local/share/kelvoro"},
        {"an empty data home counts as none", {"kelvoro", "--data-home"},
         environment({{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}), Action::Play, "/home/p/.local/share/kelvoro"},
        {"a relative data home is ignored", {"kelvoro", "--data-home"},
         environment({{"XDG_DATA_HOME", "share"}, {"HOME", "/home/p"}}), Action::Play, "/home/p/.local/share/kelvoro"},
        {"nothing absolute to go by", {"kelvoro", "--data-home"},
         environment({{"XDG_DATA_HOME", "share"}, {"HOME", "p"}}), Action::Fail, ""},
        {"no environment at all", {"kelvoro", "--data-home"}, {}, Action::Fail, ""},
        {"an unknown option", {"kelvoro", "--data"}, {}, Action::Fail, ""},
        {"an argument the game does not take", {"kelvoro", "scores"}, {}, Action::Fail, ""},
        {"help", {"kelvoro", "--help"}, {}, Action::PrintHelp, ""},
        {"help wins over the option", {"kelvoro", "--data-home", "-h"}, {}, Action::PrintHelp, ""},
        {"help with Qt's options", {"kelvoro", "--help-all"}, {}, Action::PrintQtHelp, ""},
        {"version", {"kelvoro", "-v"}, {}, Action::PrintVersion, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        const StartRequest request = readCommandLine(c.arguments, c.env);
        EXPECT_EQ(request.action, c.action);
        EXPECT_EQ(request.recordDirectory, c.directory);
    }
}

TEST(CommandLine, TellsWhatWentWrongAndWhatItIs)
{
    // The option is named without its dashes, and the beginning of --data-home is not accepted as
    // short for it.
    EXPECT_EQ(readCommandLine({"kelvoro", "--data"}, {}).text, "kelvoro: Unknown option 'data'.\n");
    EXPECT_EQ(readCommandLine({"kelvoro", "scores"}, {}).text,
              "kelvoro: unexpected argument 'scores'; see kelvoro --help\n");
    EXPECT_EQ(readCommandLine({"kelvoro", "--data-home"}, {}).text,
              "kelvoro: --data-home needs XDG_DATA_HOME or HOME to be an absolute path\n");
    // At least two numbers are needed: 1.2 and 1.2.3 match, a lone 1 does not. The anchors and the
    // final newline rule out further output.
    EXPECT_TRUE(QRegularExpression("^kelvoro \\d+\\.\\d+(\\.\\d+)*\\n$")
                    .match(readCommandLine({"kelvoro", "--version"}, {}).text)
                    .hasMatch());
    // The help names both places of the record file, so a player can find the scores.
    const QString help = readCommandLine({"kelvoro", "--help"}, {}).text;
    EXPECT_TRUE(help.contains("--data-home")) << help.toStdString();
    EXPECT_TRUE(help.contains("kelvoro.rec in the current directory")) << help.toStdString();
    EXPECT_TRUE(help.contains("$XDG_DATA_HOME/kelvoro/")) << help.toStdString();
}

class RecordPlace : public GameFixture {
protected:
    QString inWork(const QString& name) const { return workDir.filePath(name); }
    // Gives the nine permission bits, or -1 when the path cannot be looked up, so a directory that
    // was never created cannot pass for one with the right mode.
    int mode(const QString& path) const
    {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
    }
};

TEST_F(RecordPlace, ATerminalStartWritesTheRecordInTheCurrentDirectory)
{
    // The variable is set although the option is not given: a terminal start must ignore it, and
    // the data directory must not even be created.
    const ScopedEnv dataHome("XDG_DATA_HOME", inWork("data").toStdString());
    EXPECT_EQ(applyCommandLine({"kelvoro"}), std::nullopt);
    perform(writeTable(state));
    EXPECT_TRUE(QFileInfo(inWork(recordFileName)).isFile());
    EXPECT_FALSE(QFileInfo::exists(inWork("data")));
}

TEST_F(RecordPlace, TheLauncherStartCreatesThePrivateDataDirectoryAndWritesThere)
{
    ASSERT_TRUE(QDir(workDir.path()).mkdir("data"));
    // Mode 0750 differs from the 0700 expected of new directories, so the checks below can tell
    // the directory that was already there from the two the start creates under it.
    ASSERT_TRUE(QFile::setPermissions(inWork("data"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                          QFile::ReadGroup | QFile::ExeGroup));
    const ScopedEnv dataHome("XDG_DATA_HOME", inWork("data/share").toStdString());
    EXPECT_EQ(applyCommandLine({"kelvoro", "--data-home"}), std::nullopt);
    perform(writeTable(state));
    EXPECT_TRUE(QFileInfo(inWork(QStringLiteral("data/share/kelvoro/") + recordFileName)).isFile());
    EXPECT_FALSE(QFileInfo::exists(inWork(recordFileName)));
    EXPECT_TRUE(fake.dialogs.boxes.empty());
    EXPECT_EQ(mode(inWork("data/share")), 0700);
    EXPECT_EQ(mode(inWork("data/share/kelvoro")), 0700);
    EXPECT_EQ(mode(inWork("data")), 0750); // already there: left as it was
}

TEST_F(RecordPlace, TheNextLauncherStartReadsWhatTheLastOneWrote)
{
    const ScopedEnv dataHome("XDG_DATA_HOME", inWork("share").toStdString());
    ASSERT_EQ(applyCommandLine({"kelvoro", "--data-home"}), std::nullopt);
    std::strcpy(state.table.holders[0], "Ann");
    perform(writeTable(state));
    // The first start left the process in the data directory. Going back makes the second start
    // find its own way there; otherwise the read could succeed without it.
    ASSERT_TRUE(QDir::setCurrent(workDir.path()));
    // Emptied so that the name checked below can come from nowhere but the file.
    state = GameState{};

    ASSERT_EQ(applyCommandLine({"kelvoro", "--data-home"}), std::nullopt);
    perform(readRecord(state));
    EXPECT_STREQ(state.table.holders[0], "Ann");
    EXPECT_TRUE(fake.dialogs.boxes.empty());
}

TEST_F(RecordPlace, ADataDirectoryThatCannotBeMadeLeavesTheRecordInTheCurrentDirectory)
{
    // A plain file sits where the parent directory should be, so creating a directory below it
    // fails with the system's "Not a directory", whatever rights the test runs with.
    QFile blocker(inWork("share"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ScopedEnv dataHome("XDG_DATA_HOME", inWork("share").toStdString());
    QString error;
    EXPECT_FALSE(enterRecordDirectory(inWork("share/kelvoro"), &error));
    EXPECT_EQ(error, "cannot create " + inWork("share/kelvoro") + ": Not a directory");

    // The same failure does not stop the start: no exit code comes back, and the record is written
    // where the process already was.
    EXPECT_EQ(applyCommandLine({"kelvoro", "--data-home"}), std::nullopt);
    perform(writeTable(state));
    // The canonical path is compared because the temporary directory may be reached through a
    // symbolic link, which the current path shows resolved.
    EXPECT_EQ(QDir::currentPath(), QDir(workDir.path()).canonicalPath());
    EXPECT_TRUE(QFileInfo(inWork(recordFileName)).isFile());
}

} // namespace
} // namespace kelvoro::testing
