// The game window: a fixed 640 x 450 picture of the keyboard that every handler draws on.
// Its handlers live with their subsystems: game/, keyboard/, ui/, scores/ and app/.
#pragma once

#include "ui/canvas.h"
#include "ui/game_font.h"

#include <QCursor>
#include <QImage>
#include <QList>
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

class QMenuBar;

namespace kelvoro {

class QtTimers;

using Palette = QList<QRgb>;

class TTestWindow : public QWidget {
public:
    static constexpr int client_width = 640;
    static constexpr int client_height = 450;

    TTestWindow();
    ~TTestWindow() override;

    // Set-up, painting and drawing (ui/).
    void SetupWindow();
    void Paint(Canvas& dc, bool erase, const QRect& rect);
    void DrawCP(Canvas& dc, uint16_t Is_ready, uint16_t Is_paused);
    void PaintRect(int16_t lx, int16_t ly, int16_t rx, int16_t ry, int16_t cr, int16_t cg, int16_t cb);
    void CmAbout();

    // Input, game start, targets, judging, levels, bonus round (game/).
    void EvChar(uint16_t key, uint16_t repeatCount, uint16_t flag);
    void EvLButtonDown(uint16_t modKeys, QPoint pt);
    void EvTimer(uint16_t TIMERID);
    // The orderly end of the program, for EXIT, the window's close box and SIGTERM or SIGINT.
    void EvClose();
    void EvKeyboardLost();
    void playgame(Canvas& dc);
    void StartDelay();
    void keyin_game(uint16_t key);
    void WriteScore(uint16_t x, uint16_t y, int32_t score);
    void addscore(int32_t finalscore);
    void changelevel();
    void bonusgame();
    void keyin_bonus(uint16_t key);
    void bonus_clock();

    // Key sets (keyboard/).
    void CmLevel(int16_t n);
    void CmLevel1() { CmLevel(1); }
    void CmLevel2() { CmLevel(2); }
    void CmLevel3() { CmLevel(3); }
    void CmLevel4() { CmLevel(4); }
    void CmLevel5() { CmLevel(5); }
    void CmLevel6() { CmLevel(6); }
    void CmLevel7() { CmLevel(7); }
    void CmLevel8() { CmLevel(8); }
    void CmLevel9() { CmLevel(9); }
    void CmLevel10() { CmLevel(10); }
    void CmLevel11() { CmLevel(11); }
    void CmLevel12() { CmLevel(12); }
    void CmLevel13() { CmLevel(13); }
    void CmLevel14() { CmLevel(14); }
    void CmLevel15() { CmLevel(15); }
    void CmLevel16() { CmLevel(16); }
    void CmLevel17() { CmLevel(17); }
    void CmLevel18() { CmLevel(18); }
    void CmUserKey();
    void keyin_user(uint16_t key);

    // High scores and game over (scores/).
    // Returns whether the start-up may write the table back: not when an existing file failed.
    bool ReadRecord();
    void WriteRecord();
    void ListHighscore();
    void keyin_highscore(uint16_t key);
    int16_t insert_score();
    void start_name_entry(int16_t p);
    void name_blink();
    void PaintGameOver();
    void CmHighScores();
    void CmResetHighScores();

    // Settings and help (app/).
    void CmUserDefine();
    void CmVerySlow();
    void CmSlow();
    void CmModerate();
    void CmFast();
    void CmVeryFast();
    void CmSoundOn();
    void CmSoundOff();
    void CmHelp();

    // Runs the handler of a menu command id; unknown ids are ignored.
    void Command(uint16_t id);

    // A drawing surface on the window; what it draws is on the screen at once.
    Canvas surface();
    // Asks for a paint of the whole client area, handled after the current handler.
    void requestRepaint();
    // The window's picture: what the player sees.
    const QImage& picture() const { return screen; }
    // Lets the real timers deliver their events to EvTimer.
    void attachTimers(QtTimers* timers);
    // The menu bar that F10 opens.
    void attachMenuBar(QMenuBar* bar);

    // Drawing resources, owned by the window.
    std::unique_ptr<QImage> back_bitmap;
    std::unique_ptr<QImage> scratch_bitmap;
    std::unique_ptr<QImage> type_right, type_wrong, type_right_mk, type_wrong_mk;
    std::unique_ptr<QImage> target, target_mk, key_sh;
    std::array<std::unique_ptr<QImage>, 2> go, abort, pause;
    std::unique_ptr<QImage> ear_down;
    std::unique_ptr<QImage> title;
    std::unique_ptr<QImage> dib, dib_title;
    std::unique_ptr<Palette> palette, palette_title;
    std::unique_ptr<QCursor> testcur_left;
    std::unique_ptr<GameFont> font1, font2, font3, font4, font5;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void loadTitle();
    void releaseTitle();
    void showTitleOnce(Canvas& dc);
    void holdRepaints(bool hold);
    void postRepaint();

    QImage screen;
    QtTimers* timers = nullptr;
    QMenuBar* menuBar = nullptr;
    bool repaintRequested = false;
    bool repaintPosted = false;
    bool repaintsHeld = false;
    bool exposed = false;
};

} // namespace kelvoro
