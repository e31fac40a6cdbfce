/*
 * Converts finished games to compact JSON and back, and keeps that text in a file. Writing goes
 * from writeJournal() through journalText() to gameObject(); reading goes from readJournal()
 * through journalGames() to gameFrom(). The two directions share the key names and the positions
 * inside a tally's array, so a change to one side needs the same change in the other.
 */
#include "platform/history_journal.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <sys/stat.h>

namespace kelvoro {

namespace {

// endingNamed() searches this list, so a game whose ending is left out of it could be written but
// would be dropped on reading.
constexpr GameEnding endings[] = {GameEnding::GameOver, GameEnding::Aborted, GameEnding::NewGame,
                                  GameEnding::KeySetChanged, GameEnding::ProgramEnd};

QJsonObject gameObject(const FinishedGame& game)
{
    QJsonArray tallies;
    for (int i = 0; i < historyCodeCount; ++i) {
        const CharacterTally& tally = game.perCharacter[i];
        // The first element is the character's code, not its index, so skipped tallies leave no
        // gaps to account for. The order of the elements must match the indexes 0 to 6 in
        // gameFrom().
        if (!tally.isEmpty())
            tallies.append(QJsonArray{historyFirstCode + i, qint64(tally.right), qint64(tally.wrong),
                                      qint64(tally.targets), qint64(tally.targetsFailed), qint64(tally.timedHits),
                                      qint64(tally.reactionMsTotal)});
    }
    return {
        {QStringLiteral("endedAt"), qint64(game.endedAt)},
        {QStringLiteral("layout"), game.layout},
        {QStringLiteral("shape"), QString::fromLatin1(shapeId(game.shape))},
        {QStringLiteral("speed"), game.speed},
        {QStringLiteral("startLevel"), game.startLevel},
        {QStringLiteral("lastLevel"), game.lastLevel},
        {QStringLiteral("score"), game.score},
        {QStringLiteral("durationMs"), qint64(game.durationMs)},
        {QStringLiteral("ending"), QString::fromLatin1(endingName(game.ending))},
        {QStringLiteral("right"), qint64(game.rightKeystrokes)},
        {QStringLiteral("wrong"), qint64(game.wrongKeystrokes)},
        {QStringLiteral("characters"), tallies},
    };
}

std::optional<GameEnding> endingNamed(const QString& name)
{
    for (GameEnding ending : endings)
        if (name == QLatin1String(endingName(ending)))
            return ending;
    return std::nullopt;
}

uint32_t count(const QJsonValue& value)
{
    // A negative number becomes 0 and 5000000000 becomes 4294967295, where a bare cast would wrap
    // them to unrelated counts. A missing or non-numeric value reads as 0.
    return static_cast<uint32_t>(std::clamp<qint64>(value.toInteger(), 0, UINT32_MAX));
}

std::optional<FinishedGame> gameFrom(const QJsonObject& object)
{
    const std::optional<GameEnding> ending = endingNamed(object.value(QStringLiteral("ending")).toString());
    // A known ending and a numeric end time are the two things an entry must have to count as a
    // game; the other fields fall back to defaults.
    if (!ending || !object.value(QStringLiteral("endedAt")).isDouble())
        return std::nullopt;
    FinishedGame game;
    game.endedAt = object.value(QStringLiteral("endedAt")).toInteger();
    game.layout = object.value(QStringLiteral("layout")).toString();
    // A journal written before the shapes holds only games on the ANSI keyboard.
    game.shape = shapeById(object.value(QStringLiteral("shape")).toString().toStdString()).value_or(KeyboardShape::Ansi);
    game.speed = object.value(QStringLiteral("speed")).toInt();
    game.startLevel = object.value(QStringLiteral("startLevel")).toInt();
    game.lastLevel = object.value(QStringLiteral("lastLevel")).toInt();
    game.score = object.value(QStringLiteral("score")).toInt();
    game.durationMs = object.value(QStringLiteral("durationMs")).toInteger();
    game.ending = *ending;
    game.rightKeystrokes = count(object.value(QStringLiteral("right")));
    game.wrongKeystrokes = count(object.value(QStringLiteral("wrong")));
    for (const QJsonValue& entry : object.value(QStringLiteral("characters")).toArray()) {
        const QJsonArray tally = entry.toArray();
        // The range check below keeps a stray code from indexing outside perCharacter. If a code
        // occurs twice, the later entry replaces the earlier one.
        const int i = tally.at(0).toInt(-1) - historyFirstCode;
        // A journal written before targets were counted holds only the keystrokes: the rest reads 0.
        if (i >= 0 && i < historyCodeCount)
            game.perCharacter[i] = {count(tally.at(1)), count(tally.at(2)), count(tally.at(3)), count(tally.at(4)),
                                    count(tally.at(5)), uint64_t(std::max<qint64>(tally.at(6).toInteger(), 0))};
    }
    return game;
}

} // namespace

QByteArray journalText(const std::vector<FinishedGame>& games)
{
    QJsonArray list;
    for (const FinishedGame& game : games)
        list.append(gameObject(game));
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

std::vector<FinishedGame> journalGames(const QByteArray& text)
{
    std::vector<FinishedGame> games;
    // Text that does not parse gives a null document, whose array is empty, so the loop does not
    // run.
    for (const QJsonValue& entry : QJsonDocument::fromJson(text).array())
        if (const std::optional<FinishedGame> game = gameFrom(entry.toObject()))
            games.push_back(*game);
    return games;
}

QString journalPath(const QString& historyPath)
{
    return historyPath + QStringLiteral(".unsaved");
}

std::vector<FinishedGame> readJournal(const QString& path)
{
    // Opening a pipe put at the name would wait for a writer.
    struct stat info {};
    // stat() follows symbolic links, so a link to a regular file is accepted, while a directory or
    // a device gives no games.
    if (::stat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return journalGames(file.readAll());
}

bool writeJournal(const QString& path, const std::vector<FinishedGame>& games)
{
    // No games means no file, rather than a file with an empty array; a journal that is already
    // absent counts as success.
    if (games.empty())
        return !QFile::exists(path) || QFile::remove(path);
    // QSaveFile writes to a temporary file and puts it in place of the old one in commit(). If
    // opening or writing fails, commit() is not reached and the old journal stays.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(journalText(games)) >= 0 && file.commit();
}

} // namespace kelvoro
