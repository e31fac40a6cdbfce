// The golden master: four seeded runs of random events (tests/support/random_events.h) and, at
// every step, a hash of the picture and of what the step did outside it (waits, phrases, timer
// calls, boxes, speed questions, menu marks, saved games, the record file), in order. The game's
// behaviour is pinned by tests/golden/game_runs.txt; a change of the code's shape must leave it
// identical. KELVORO_GOLDEN_RECORD=1 writes that file anew, for a change of behaviour meant.
#include "core/finished_game.h"
#include "tests/support/game_fixture.h"
#include "tests/support/perform_event.h"

#include <QFile>
#include <QTextStream>
#include <array>
#include <cstring>
#include <string>
#include <vector>

namespace kelvoro::testing {
namespace {

// Plays seeded runs of random events through the game and compares each step with a recorded one.
// The logging doubles replace the platform services and write what the game asks of them into one
// shared EffectLog, which so keeps the order of calls across different services. GoldenMaster::run
// clears that log, performs one event, then hashes the picture and the log into one text line. The
// test compares those lines with the ones readGolden loads, or stores them in recording mode.
// Counters collected on the way make a run fail if it reaches no game over, no new level or no
// bonus round.
constexpr std::array<unsigned, 4> runSeeds{1, 42, 2026, 20261215};
// The golden file holds one line per event, so a different count here fails the size check until
// the runs are recorded anew.
constexpr long runEvents = 1500;
constexpr long stretchEvents = 250;

// 64-bit FNV-1a over whole words: stable across machines, fast enough for a picture per step.
uint64_t hashWords(const void* data, size_t bytes, uint64_t hash = 1469598103934665603ULL)
{
    const auto* p = static_cast<const unsigned char*>(data);
    // Whole words first, then the tail byte by byte: of 13 bytes, this loop takes bytes 0 to 7 as
    // one word and the next loop takes bytes 8 to 12 singly. Empty input returns the starting
    // value unchanged, which is the log hash of a step that did nothing outside the picture.
    for (size_t i = 0; i + 8 <= bytes; i += 8) {
        uint64_t word;
        // Copying avoids reading a uint64_t through a pointer that may not be aligned for it.
        std::memcpy(&word, p + i, 8);
        hash = (hash ^ word) * 1099511628211ULL;
    }
    for (size_t i = bytes - bytes % 8; i < bytes; ++i)
        hash = (hash ^ p[i]) * 1099511628211ULL;
    return hash;
}

// The doubles, each writing what it is asked to do into one log, in the order it is asked.
struct EffectLog {
    std::string text;
    // The newline keeps neighbouring entries apart, so that two calls cannot hash like one longer
    // call.
    void add(const std::string& line) { text += line + '\n'; }
};

class LoggedClock : public FakeClock {
public:
    explicit LoggedClock(EffectLog& log) : log(log) {}
    void sleep(uint32_t ms) override
    {
        log.add("wait " + std::to_string(ms));
        FakeClock::sleep(ms);
    }
    EffectLog& log;
};

class LoggedTimers : public FakeTimers {
public:
    explicit LoggedTimers(EffectLog& log) : log(log) {}
    void start(uint16_t id, int16_t period) override
    {
        log.add("start timer " + std::to_string(id) + " " + std::to_string(period));
        FakeTimers::start(id, period);
    }
    void stop(uint16_t id) override
    {
        log.add("stop timer " + std::to_string(id));
        FakeTimers::stop(id);
    }
    EffectLog& log;
};

class LoggedDialogs : public FakeDialogs {
public:
    explicit LoggedDialogs(EffectLog& log) : log(log) {}
    void messageBox(const QString& text, const QString& caption) override
    {
        log.add("box " + caption.toStdString() + ": " + text.toStdString());
        FakeDialogs::messageBox(text, caption);
    }
    std::optional<QString> inputSpeed(const QString& caption, const QString& text) override
    {
        // Asked before logging, unlike the other calls, because the answer is part of the logged
        // line.
        const std::optional<QString> answer = FakeDialogs::inputSpeed(caption, text);
        log.add("ask speed " + caption.toStdString() + " [" + text.toStdString() + "] -> "
                + (answer ? answer->toStdString() : std::string("cancel")));
        return answer;
    }
    void showHelp() override { log.add("help"); }
    void beep() override { log.add("beep"); }
    void quit() override { log.add("quit"); }
    EffectLog& log;
};

class LoggedMenu : public FakeMenuChecks {
public:
    explicit LoggedMenu(EffectLog& log) : log(log) {}
    void check(uint16_t id, bool on) override
    {
        log.add("mark " + std::to_string(id) + (on ? " on" : " off"));
        FakeMenuChecks::check(id, on);
    }
    EffectLog& log;
};

class LoggedTones final : public ToneOutput {
public:
    explicit LoggedTones(EffectLog& log) : log(log) {}
    void play(const Phrase& phrase) override
    {
        std::string line = "play";
        for (const Tone& tone : phrase.tones)
            line += " " + std::to_string(tone.note) + "/" + std::to_string(tone.length);
        log.add(line);
    }
    void prepare() override { log.add("prepare sound"); }
    EffectLog& log;
};

class LoggedHistory : public RecordingHistory {
public:
    explicit LoggedHistory(EffectLog& log) : log(log) {}
    void save(const FinishedGame& game) override
    {
        // Everything named in this line becomes part of the step's hash, so rewording it changes
        // the golden file as much as a change in the game does. The call to the base class keeps
        // the game in `saved`, where the test counts the finished games.
        log.add("save game " + std::string(endingName(game.ending)) + " score " + std::to_string(game.score)
                + " levels " + std::to_string(game.startLevel) + ".." + std::to_string(game.lastLevel) + " keys "
                + std::to_string(game.rightKeystrokes) + "/" + std::to_string(game.wrongKeystrokes) + " speed "
                + std::to_string(game.speed) + " " + std::to_string(game.durationMs) + " ms");
        RecordingHistory::save(game);
    }
    HistoryStatistics statistics() override
    {
        log.add("read statistics");
        return RecordingHistory::statistics();
    }
    EffectLog& log;
};

class GoldenMaster : public GameFixture {
protected:
    // The base class is built with its own doubles, so the logging ones are installed here, once
    // the members exist. The window is not set up until run(), which therefore builds it on the
    // logging doubles.
    GoldenMaster() { platform() = Platform{&clock, &timers, &dialogs, &menu, &tones, &history}; }
    ~GoldenMaster() override
    {
        // The game and the window go first, while the doubles they may still call are alive. Then
        // the platform gets the fixture's doubles back, because the members it points to are
        // destroyed right after this body.
        game.reset();
        window.reset();
        platform() = Platform{&fake.clock, &fake.timers, &fake.dialogs, &fake.menu, nullptr, &fake.history};
    }

    // One line per step of the run: the picture's hash and the hash of the step's log.
    std::vector<std::string> run(unsigned seed, std::vector<std::string>& logs)
    {
        setUpWindow();
        RandomEvents source(seed, stretchEvents);
        std::vector<std::string> steps;
        QByteArray record;
        for (long i = 0; i < runEvents; ++i) {
            // Clearing at the top of the step also drops what setUpWindow() logged, so step 0
            // holds only its own effects.
            log.text.clear();
            const int16_t levelBefore = state.play.level;
            const bool bonusBefore = state.play.inBonusRound;
            // The next event is chosen from the state and the running timers as the previous step
            // left them. One differing step can therefore send the rest of the run down another
            // path.
            performEvent(*game, dialogs, source.next(i, state, runningTimerIds(timers)));
            levelChanges += state.play.level > levelBefore;
            // Counts only the step that enters a bonus round, not the steps spent inside it.
            bonusRounds += state.play.inBonusRound && !bonusBefore;
            QFile file(QStringLiteral("kelvoro.rec"));
            // A missing file counts as the content "none". As `record` starts out empty, step 0
            // logs a record line even when there is no file; later steps log one only when the
            // content changes.
            const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("none");
            if (bytes != record) {
                record = bytes;
                log.add("record " + QString::number(hashWords(bytes.constData(), bytes.size()), 16).toStdString());
            }
            // The pixels as 32-bit colours, whatever form the window keeps them in.
            const QImage picture = window->picture().convertToFormat(QImage::Format_RGB32);
            const uint64_t pictureHash = hashWords(picture.constBits(), picture.sizeInBytes());
            const uint64_t logHash = hashWords(log.text.data(), log.text.size());
            // Both hashes are padded to 16 hex digits, so equal steps give equal text and the file
            // can be compared line by line.
            steps.push_back(QString::asprintf("%016llx %016llx", static_cast<unsigned long long>(pictureHash),
                                              static_cast<unsigned long long>(logHash))
                                .toStdString());
            logs.push_back(log.text);
        }
        return steps;
    }

    int levelChanges = 0;
    int bonusRounds = 0;
    // Declared before the doubles, which keep references to it: members are built in this order
    // and destroyed in reverse, so the log outlives them.
    EffectLog log;
    LoggedClock clock{log};
    LoggedTimers timers{log};
    LoggedDialogs dialogs{log};
    LoggedMenu menu{log};
    LoggedTones tones{log};
    LoggedHistory history{log};
};

const QString goldenFile = QStringLiteral(KELVORO_GOLDEN_DIR "/game_runs.txt");

// The recorded runs, one block per seed: "seed N", then a line per step.
std::map<unsigned, std::vector<std::string>> readGolden()
{
    std::map<unsigned, std::vector<std::string>> runs;
    QFile file(goldenFile);
    // Without a file the map stays empty. Recording then starts a new file, and a comparison fails
    // at its size check.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return runs;
    QTextStream in(&file);
    // Points into the map at the block being filled. Adding further seeds does not move existing
    // std::map entries, so the pointer stays valid; lines before the first seed line are ignored.
    std::vector<std::string>* current = nullptr;
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.startsWith(QLatin1String("seed ")))
            current = &runs[line.mid(5).toUInt()];
        else if (current && !line.isEmpty())
            current->push_back(line.toStdString());
    }
    return runs;
}

class GoldenRun : public GoldenMaster, public ::testing::WithParamInterface<unsigned> {};

TEST_P(GoldenRun, EveryStepIsAsRecorded)
{
    const unsigned seed = GetParam();
    std::vector<std::string> logs;
    const std::vector<std::string> steps = run(seed, logs);

    if (qEnvironmentVariableIntValue("KELVORO_GOLDEN_RECORD") == 1) {
        // Read before the file is truncated below, so that the blocks of the other seeds survive
        // when this one is replaced.
        std::map<unsigned, std::vector<std::string>> runs = readGolden();
        runs[seed] = steps;
        QFile file(goldenFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text | QIODevice::Truncate));
        QTextStream out(&file);
        for (const auto& [s, lines] : runs) {
            out << "seed " << s << '\n';
            for (const std::string& line : lines)
                out << QString::fromStdString(line) << '\n';
        }
        GTEST_SKIP() << "recorded seed " << seed << " into " << goldenFile.toStdString();
    }

    // A seed without a block yields an empty list here, which the size check reports; equal sizes
    // also keep golden[i] within range in the loop.
    const std::vector<std::string> golden = readGolden()[seed];
    ASSERT_EQ(golden.size(), steps.size()) << "no recorded run for seed " << seed << " in " << goldenFile.toStdString();
    // Stops at the first differing step, since later ones may differ only as a consequence, and
    // prints that step's log because a hash alone does not tell what changed.
    for (size_t i = 0; i < steps.size(); ++i)
        ASSERT_EQ(golden[i], steps[i]) << "seed " << seed << ", step " << i << " (picture hash, log hash) differs; "
                                       << "the step did:\n" << logs[i];
    // The runs pin only what they reach.
    int gamesOver = 0;
    for (const FinishedGame& game : history.saved)
        gamesOver += game.ending == GameEnding::GameOver;
    std::printf("[ golden ] seed %u: %zu games kept, %d over, %d level changes, %d bonus rounds, %zu boxes\n", seed,
                history.saved.size(), gamesOver, levelChanges, bonusRounds, dialogs.boxes.size());
    EXPECT_GT(gamesOver, 0);
    EXPECT_GT(levelChanges, 0);
    EXPECT_GT(bonusRounds, 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GoldenRun, ::testing::ValuesIn(runSeeds));

} // namespace
} // namespace kelvoro::testing
