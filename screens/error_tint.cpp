/*
 * Turns counts of right and wrong keystrokes into colour on a keyboard picture. Characters are
 * first summed per key area, each sum gives an error rate, and the rate picks a colour that is
 * laid translucently over the key. The legend takes its colours from the same function, so the bar
 * and the keys follow one scale.
 */
#include "screens/error_tint.h"

#include "core/player_texts.h"

#include <QFont>
#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>

namespace kelvoro {

namespace {
const QColor noErrors{40, 170, 70};
const QColor someErrors{240, 200, 40};
const QColor manyErrors{215, 40, 40};
constexpr double someErrorsRate = 0.10;
constexpr int tintAlpha = 150;

// Blends channel by channel: a t of 0 gives `from`, 1 gives `to`. Callers keep t within that
// range.
QColor mix(const QColor& from, const QColor& to, double t)
{
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * t, from.greenF() + (to.greenF() - from.greenF()) * t,
                            from.blueF() + (to.blueF() - from.blueF()) * t);
}
} // namespace

QColor errorTint(double rate)
{
    rate = std::clamp(rate, 0.0, worstTintedRate);
    if (rate <= someErrorsRate)
        return mix(noErrors, someErrors, rate / someErrorsRate);
    // A rate of 0.175 gives 0.075 / 0.15 = 0.5, halfway from yellow to red. At 0.10 the branch
    // above has already returned full yellow, so the two ramps meet without a jump.
    return mix(someErrors, manyErrors, (rate - someErrorsRate) / (worstTintedRate - someErrorsRate));
}

std::vector<KeyErrors> errorsByKey(const std::vector<CharacterErrors>& errors,
                                   const std::function<std::optional<QRect>(int code)>& areaOf)
{
    std::vector<KeyErrors> keys;
    for (const CharacterErrors& e : errors) {
        const std::optional<QRect> area = areaOf(e.code);
        if (!area)
            continue;
        // Keys are told apart by their rectangle alone, so characters with equal areas share one
        // entry; entries keep the order in which their keys first came up.
        auto key = std::find_if(keys.begin(), keys.end(), [&](const KeyErrors& k) { return k.area == *area; });
        if (key == keys.end())
            key = keys.insert(keys.end(), KeyErrors{*area});
        key->right += e.right;
        key->wrong += e.wrong;
    }
    return keys;
}

QImage tintedKeyboard(const QImage& keyboard, const std::vector<KeyErrors>& keys)
{
    // QPainter cannot draw on an 8-bit indexed picture, hence the 32-bit one; the caller's picture
    // stays untouched.
    QImage picture = keyboard.convertToFormat(QImage::Format_RGB32);
    QPainter painter(&picture);
    for (const KeyErrors& key : keys) {
        // Without keystrokes there is no rate: the division below would be 0 / 0.
        if (key.right + key.wrong == 0)
            continue;
        QColor tint = errorTint(double(key.wrong) / double(key.right + key.wrong));
        tint.setAlpha(tintAlpha);
        painter.fillRect(key.area, tint);
    }
    return picture;
}

QImage errorLegend(int width)
{
    QFont font;
    font.setPixelSize(12);
    const QFontMetrics metrics(font);
    const int barHeight = 14;
    QImage legend(width, barHeight + 4 + metrics.height(), QImage::Format_RGB32);
    legend.fill(Qt::white);

    QPainter painter(&legend);
    painter.setFont(font);
    const QString worst = StatisticsTexts::missedShareOrMore(qRound(100 * worstTintedRate));
    // Labels are centred on their points, so half of the last one hangs out past the bar; the
    // margin leaves room for it.
    const int margin = metrics.horizontalAdvance(worst) / 2 + 2;
    const QRect bar(margin, 0, width - 2 * margin, barHeight);
    QLinearGradient gradient(bar.topLeft(), bar.topRight());
    // The stops land at 0, 0.4 and 1. Three are enough because errorTint is linear between these
    // rates.
    for (double rate : {0.0, someErrorsRate, worstTintedRate})
        gradient.setColorAt(rate / worstTintedRate, errorTint(rate));
    painter.fillRect(bar, gradient);

    painter.setPen(Qt::black);
    const std::pair<double, QString> labels[] = {
        {0.0, StatisticsTexts::missedShare(0)},
        {someErrorsRate, StatisticsTexts::missedShare(qRound(100 * someErrorsRate))},
        {worstTintedRate, worst},
    };
    for (const auto& [rate, text] : labels) {
        // With a bar starting at 30 and 200 wide, the 0.10 label is centred at 30 + 80 = 110,
        // under the yellow stop.
        const int x = bar.left() + int(bar.width() * rate / worstTintedRate);
        painter.drawText(x - metrics.horizontalAdvance(text) / 2, barHeight + 4 + metrics.ascent(), text);
    }
    return legend;
}

} // namespace kelvoro
