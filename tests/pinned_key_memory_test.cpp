/*
 * Checks that a pinned key survives a round trip through the settings, looking at the stored entry
 * directly through QSettings where the two functions cannot show it.
 */
#include "platform/pinned_key_memory.h"

#include <QSettings>
#include <gtest/gtest.h>

namespace kelvoro {
namespace {

// The test runner gives each case its own empty settings.
TEST(PinnedKeyMemory, APinIsReadBackUntilUnpinnedAndAnythingButOneCharacterPinsNothing)
{
    EXPECT_FALSE(rememberedPinnedKey());
    // Space and '~' are the two ends of printable ASCII.
    for (int code : {' ', 'q', '~'}) {
        rememberPinnedKey(code);
        EXPECT_EQ(rememberedPinnedKey(), code);
    }
    rememberPinnedKey(std::nullopt);
    EXPECT_FALSE(rememberedPinnedKey());
    EXPECT_FALSE(QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro")).contains(QStringLiteral("adaptive/pinnedKey")));

    // Too long, outside ASCII, and a control character: each must read as no pin.
    for (const QString& written : {QStringLiteral("qq"), QStringLiteral("é"), QString(QChar(9))}) {
        QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro")).setValue(QStringLiteral("adaptive/pinnedKey"), written);
        EXPECT_FALSE(rememberedPinnedKey()) << written.toStdString();
    }
}

} // namespace
} // namespace kelvoro
