// The window's pictures and fonts, loaded at its picture's device pixel ratio.
#include "screens/game_window.h"

#include "core/geometry.h"
#include "platform/own_font_cache.h"
#include "platform/pictures.h"
#include "screens/screen_blocks.h"
#include "screens/window_words.h"

#include <QPixmap>

namespace kelvoro {

namespace {
const QColor cyan{0, 255, 255};

// Where the background carries the live target and right-key figures, and the cyan patch
// that replaces them once they are cut out: one pixel more to the left and above only.
constexpr QRect targetSpriteArea{targetSource, keySpriteSize};
constexpr QRect rightSpriteArea{rightSource, keySpriteSize};
constexpr QRect targetPatch{targetSpriteArea.adjusted(-1, -1, 0, 0)};
constexpr QRect rightPatch{rightSpriteArea.adjusted(-1, -1, 0, 0)};

std::unique_ptr<GameFont> newFont(int cellHeight, int averageWidth, bool italic, qreal ratio)
{
    return std::make_unique<GameFont>(makeGameFont(cellHeight, averageWidth, italic, ratio));
}
} // namespace

void GameWindow::holdTitle(bool hold)
{
    if (!hold) {
        pictures.storedTitle.reset();
        pictures.titlePalette.reset();
        pictures.title.reset();
        return;
    }
    pictures.storedTitle = loadStoredPicture(QStringLiteral("title"), screen.devicePixelRatio());
    pictures.titlePalette = std::make_unique<Palette>(pictures.storedTitle->colorTable());
    pictures.title = std::make_unique<QImage>(screenPicture(*pictures.storedTitle, screen.devicePixelRatio()));
}

void GameWindow::loadArt()
{
    const qreal ratio = screen.devicePixelRatio();
    const int set = pictureSetFor(ratio);
    QPixmap cursor = QPixmap::fromImage(readPicture(pictureResource(QStringLiteral("testcur_left"), set)));
    cursor.setDevicePixelRatio(set);
    pictures.cursorPicture = std::make_unique<QCursor>(cursor, 0, 0);
    setCursor(*pictures.cursorPicture);

    pictures.rightSprite = loadPicture(QStringLiteral("key_right"), ratio);
    pictures.wrongSprite = loadPicture(QStringLiteral("key_wrong"), ratio);
    pictures.rightMask = loadMask(QStringLiteral("key_right_mk"), ratio);
    pictures.wrongMask = loadMask(QStringLiteral("key_wrong_mk"), ratio);
    pictures.target = loadPicture(QStringLiteral("target"), ratio);
    pictures.targetMask = loadMask(QStringLiteral("target_mk"), ratio);
    pictures.shiftSprite = loadPicture(QStringLiteral("shift"), ratio);
    pictures.earDown = loadPicture(QStringLiteral("ear_down"), ratio);

    pictures.scratch = std::make_unique<QImage>(qRound(80 * ratio), qRound(80 * ratio), QImage::Format_RGB32);
    pictures.scratch->setDevicePixelRatio(ratio);
    pictures.scratch->fill(Qt::black);

    // The background of the layout the keys show; only the screen's copy is kept, the stored
    // picture is not read again.
    const std::unique_ptr<QImage> storedBackground =
        loadStoredPicture(QString::fromLatin1(baseKeyboardPicture(state.play.layout)), ratio);
    pictures.backgroundPalette = std::make_unique<Palette>(storedBackground->colorTable());
    pictures.background = std::make_unique<QImage>(compactPicture(*storedBackground, ratio));
    // The faces that size the text styles and draw the words and keys into the pictures close
    // again afterwards: the screen opens the ones it draws with when it first draws with them.
    withOwnFontCache([&] {
        if (!storedKeyboardPicture(state.play.layout))
            showLayoutOnKeys(pictures, state.play.layout);
        pictures.keyFont = newFont(20, 8, false, ratio);
        pictures.textFont = newFont(24, 8, false, ratio);
        pictures.mottoFont = newFont(24, 10, true, ratio);
        pictures.headlineFont = newFont(48, 20, true, ratio);
        pictures.listTitleFont = newFont(36, 16, true, ratio);
        writeWords(pictures, ratio);
        pictures.altGrSprite = std::make_unique<QImage>(litAltGrKey(*pictures.background));
    });
}

void GameWindow::cutLiveSprites()
{
    const qreal ratio = pictures.background->devicePixelRatio();
    for (auto [sprite, source] : {std::pair{pictures.target.get(), targetSpriteArea}, std::pair{pictures.rightSprite.get(), rightSpriteArea}}) {
        *sprite = pictures.background->copy(QRect(source.topLeft() * ratio, source.size() * ratio));
        sprite->setDevicePixelRatio(ratio);
    }
    Canvas stage(*pictures.background);
    for (const QRect& patch : {targetPatch, rightPatch})
        stage.fill(patch.x(), patch.y(), patch.x() + patch.width(), patch.y() + patch.height(), cyan);
}

} // namespace kelvoro
