#include "platform/layout_memory.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace kelvoro {
namespace {

// Every case starts as a first start: the test runner gives each its own empty settings.
class LayoutMemory : public ::testing::Test {
protected:
    static QByteArray settingsFile()
    {
        QFile file(QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro")).fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Without an X11 desktop to ask, the first start takes US QWERTY and keeps it.
TEST_F(LayoutMemory, FirstStartWithoutADesktopLayoutTakesUsQwertyAndRemembersIt)
{
    EXPECT_FALSE(rememberedLayout());
    EXPECT_EQ(layoutForThisRun(), LayoutId::UsQwerty);
    EXPECT_EQ(rememberedLayout(), LayoutId::UsQwerty);
}

TEST_F(LayoutMemory, AChoiceIsWrittenToTheSettingsFileAndReadBack)
{
    for (const KeyboardLayout& layout : keyboardLayouts) {
        rememberLayout(layout.id);
        EXPECT_EQ(rememberedLayout(), layout.id);
        EXPECT_EQ(layoutForThisRun(), layout.id);
        EXPECT_TRUE(settingsFile().contains("layout=" + QByteArray(layout.shortId.data(), qsizetype(layout.shortId.size()))))
            << settingsFile().toStdString();
    }
}

TEST_F(LayoutMemory, AnUnknownRememberedLayoutCountsAsNone)
{
    QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro")).setValue(QStringLiteral("keyboard/layout"), QStringLiteral("azerty"));
    EXPECT_FALSE(rememberedLayout());
    EXPECT_EQ(layoutForThisRun(), LayoutId::UsQwerty);
}

} // namespace
} // namespace kelvoro
