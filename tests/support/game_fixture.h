// A game window on a fresh game state and the platform doubles, in a directory of its own.
#pragma once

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
        window = std::make_unique<GameWindow>(state);
    }
    ~GameFixture() override
    {
        window.reset();
        QDir::setCurrent(previousDir);
    }

    // What start-up does to the window: the set-up, then the first paint with its title screen.
    void setUpWindow()
    {
        window->setUpWindow();
        Canvas dc = window->surface();
        window->paintScreen(dc);
    }

    QRgb pixel(int x, int y) const { return window->picture().pixel(x, y) & 0xffffff; }

    QTemporaryDir workDir;
    QString previousDir;
    FakePlatform fake;
    RecordingTones tones;  // the game's phrases, recorded, never sounded
    GameState state;       // what the game remembers, in its start values
    std::unique_ptr<GameWindow> window;
};

} // namespace kelvoro::testing
