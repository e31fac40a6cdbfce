// A game window and the game on it, on a fresh game state and the platform doubles, in a
// directory of its own.
#pragma once

#include "core/game_timers.h"
#include "core/geometry.h"
#include "screens/game_session.h"
#include "screens/game_window.h"
#include "tests/support/colours.h"
#include "tests/support/fake_platform.h"
#include "tests/support/recording_tones.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace kelvoro::testing {

class GameFixture : public ::testing::Test {
protected:
    GameFixture()
    {
        previousDir = QDir::currentPath();
        QDir::setCurrent(workDir.path());
        makeWindow();
    }
    ~GameFixture() override
    {
        game.reset();
        window.reset();
        QDir::setCurrent(previousDir);
    }

    // A new window and game on the same state, as a new run of the program would make them.
    void makeWindow()
    {
        game.reset();
        window = std::make_unique<GameWindow>(state);
        game = std::make_unique<GameSession>(state, *window);
    }

    // What start-up does to the window: the set-up, then the first paint with its title screen.
    void setUpWindow()
    {
        game->start().setUp();
        Canvas dc = window->surface();
        game->paintScreen(dc);
    }

    // Performs what a rule returned, as the game does with the outcome of an event.
    void perform(Outcome outcome) { game->runner().perform(std::move(outcome)); }

    QRgb pixel(int x, int y) const { return window->picture().pixel(x, y) & 0xffffff; }

    QTemporaryDir workDir;
    QString previousDir;
    FakePlatform fake;
    RecordingTones tones;  // the game's phrases, recorded, never sounded
    GameState state;       // what the game remembers, in its start values
    std::unique_ptr<GameWindow> window;
    std::unique_ptr<GameSession> game;
};

} // namespace kelvoro::testing
