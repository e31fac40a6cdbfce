// Every word drawn on the game screen fits its room in every shipped language at every stored
// scale, measured with the fonts it is drawn in.
#include "platform/control_buttons.h"
#include "platform/field_captions.h"
#include "platform/picture_words.h"
#include "platform/translations.h"
#include "screens/drawn_texts.h"
#include "tests/support/game_fixture.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace kelvoro::testing {
namespace {

class TextFit : public GameFixture {
protected:
    // The window and the game must be up before the test body runs, since it measures with the
    // fonts of the window's own art.
    TextFit()
    {
        setUpWindow();
        game->finishStart();
    }
    // The language stays in force beyond the fixture, so English is put back for the tests that
    // follow.
    ~TextFit() override { useLanguage(QStringLiteral("en")); }
};

TEST_F(TextFit, EveryDrawnTextFitsItsRoomInEveryLanguageAtEveryScale)
{
    for (const QString& language : shippedLanguages()) {
        useLanguage(language);
        for (const int scale : {1, 2, 3}) {
            // The art is rebuilt for each scale first, because the fonts asked for below are taken
            // from it.
            window->rebuildPicture(scale);
            for (const DrawnText* drawn : allDrawnTexts) {
                // Read after the language is set, so this is the translated text.
                const QString text = drawn->text();
                SCOPED_TRACE(language.toStdString() + " at " + std::to_string(scale) + ": " + text.toStdString());
                const QFontMetrics metrics(drawn->font(window->art()).font);
                // Italic letters lean past their advance: the ink counts too.
                const int width = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).width());
                // The room is given in unscaled pixels: a room of 50 allows 150 at scale 3.
                EXPECT_LE(width, drawn->room * scale);
            }

            // The words drawn into the pictures are drawn smaller where they must be; English keeps
            // the art's sizes.
            QImage picture(screenSize * scale, QImage::Format_ARGB32_Premultiplied);
            // With this ratio the painter works in unscaled units, so the rooms below are compared
            // without multiplying by the scale. It must be set before the painter starts on the
            // image.
            picture.setDevicePixelRatio(scale);
            QPainter p(&picture);
            const bool english = language == QLatin1String("en");
            for (const FieldCaption& caption : fieldCaptions()) {
                SCOPED_TRACE(language.toStdString() + " at " + std::to_string(scale) + ": " + caption.text.toStdString());
                const int size = captionSizeFor(p, caption);
                p.setFont(wordFont(size));
                // The rectangle may grow past the room when the text is too long, which is what
                // the width check relies on.
                const QRectF drawn = p.boundingRect(QRectF(caption.room), Qt::AlignLeft | Qt::AlignVCenter, caption.text);
                EXPECT_LE(drawn.width(), caption.room.width());
                // Rounded outward to whole pixels, the text must also stay inside the block in
                // height.
                EXPECT_TRUE(captionBlock(caption).contains(drawn.toAlignedRect())) << drawn.top() << " " << drawn.bottom();
                if (english) {
                    EXPECT_EQ(size, captionPixelSize);
                }
            }
            // The room depends on whether the button is pressed, so both states are measured.
            for (const ControlButton button : controlButtons)
                for (const bool pressed : {false, true}) {
                    const QString word = controlButtonWord(button);
                    SCOPED_TRACE(language.toStdString() + " at " + std::to_string(scale) + ": " + word.toStdString());
                    const int size = controlButtonWordPixelSize(p, button, pressed, word);
                    p.setFont(wordFont(size));
                    const QRectF room = controlButtonWordRoom(controlButtonPlace(button), pressed);
                    EXPECT_LE(p.boundingRect(room, Qt::AlignCenter, word).width(), room.width());
                    if (english) {
                        // English must come out at the full size: a word shrunk to fit would pass
                        // the width check and still fail here.
                        EXPECT_EQ(size, controlButtonWordSize(button));
                    }
                }
        }
    }
}

} // namespace
} // namespace kelvoro::testing
