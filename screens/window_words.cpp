#include "screens/window_words.h"

#include "screens/game_window.h"

#include "platform/control_buttons.h"
#include "platform/field_captions.h"
#include "platform/own_font_cache.h"
#include "platform/pictures.h"
#include "screens/screen_blocks.h"

namespace kelvoro {

void writeWords(ScreenArt& pictures, qreal ratio)
{
    writeFieldCaptions(*pictures.background);
    writeControlButtons(*pictures.background);
    // Drawn at the stored set's scale in its colour table, and then made for the window as a
    // stored picture is, so that they meet the background's pixels.
    const int set = pictureSetFor(ratio);
    const auto button = [&](ControlButton which, bool pressed) {
        return std::make_unique<QImage>(
            screenPicture(controlButtonPicture(which, pressed, set, *pictures.backgroundPalette), ratio));
    };
    for (const bool pressed : {false, true}) {
        pictures.go[pressed] = button(ControlButton::Go, pressed);
        pictures.abort[pressed] = button(ControlButton::Abort, pressed);
        pictures.pause[pressed] = button(ControlButton::Pause, pressed);
    }
}

void GameWindow::showWordsInLanguage()
{
    // Before the rest of the start the pictures are not made; they are made in the language in
    // force when they are.
    if (!pictures.background)
        return;
    withOwnFontCache([&] { writeWords(pictures, screen.devicePixelRatio()); });
    // The title lies over the fields, and the high-score list and the own key set entry over
    // parts of them; the next game screen shows the new words then.
    const Play& play = state.play;
    if (play.titlePending || play.keyReceiver == KeyReceiver::OwnKeySetEntry ||
        play.keyReceiver == KeyReceiver::HighScoreList)
        return;
    Canvas dc = surface();
    for (const FieldCaption& caption : fieldCaptions()) {
        const QRect block = captionBlock(caption);
        dc.copyBlock(block.x(), block.y(), block.width(), block.height(), *pictures.background, block.x(), block.y());
    }
    const QRect exit = controlButtonPlace(ControlButton::Exit);
    dc.copyBlock(exit.x(), exit.y(), exit.width(), exit.height(), *pictures.background, exit.x(), exit.y());
    dc.drawPicture(abortPlace.x(), abortPlace.y(), *pictures.abort[play.aborted ? 1 : 0]);
    drawControlPanel(pictures, dc, play.running, play.paused);
}

} // namespace kelvoro
