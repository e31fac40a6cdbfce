/*
 * Checks how the layout choice and the recent layouts pass through the program's settings. Some
 * cases store values with the remember functions and then look at both the read-back and the raw
 * text of the file. Others put raw values under keyboard/layout or keyboard/recent and look at
 * what the reading functions make of them. The cases share no object: what links one step to the
 * next is the settings alone, so each case relies on starting without any.
 */
#include "platform/layout_memory.h"

#include "core/recent_layouts.h"
#include "platform/recent_layouts.h"

#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

namespace kelvoro {
namespace {

// Every case starts as a first start: the test runner gives each its own empty settings.
class LayoutMemory : public ::testing::Test {
protected:
    // Reads the bytes from the path QSettings itself reports, so a case sees what reached the disk
    // and not a value held in memory. A file that can't be opened, as when nothing was written
    // yet, gives an empty array.
    static QByteArray settingsFile()
    {
        QFile file(QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro")).fileName());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Before any choice the game follows the desktop, and nothing is written.
TEST_F(LayoutMemory, FirstStartFollowsTheDesktop)
{
    EXPECT_FALSE(rememberedLayoutChoice());
    EXPECT_EQ(layoutChoiceForThisRun(), LayoutChoice{});
    EXPECT_FALSE(settingsFile().contains("layout="));
}

TEST_F(LayoutMemory, AChoiceIsWrittenToTheSettingsFileAndReadBack)
{
    // Each choice overwrites the one before. ANSI with a named layout is followed by the desktop
    // with ISO, so a shape, name or flag left over would make the read-back differ.
    const LayoutChoice choices[] = {
        {false, "us(dvorak)", std::nullopt}, {false, "de", std::nullopt}, {false, "fr(bepo)", KeyboardShape::Ansi},
        {true, "", KeyboardShape::Iso}, {false, "us", KeyboardShape::Iso}};
    for (const LayoutChoice& choice : choices) {
        SCOPED_TRACE(choice.name);
        rememberLayoutChoice(choice);
        EXPECT_EQ(rememberedLayoutChoice(), choice);
        EXPECT_EQ(layoutChoiceForThisRun(), choice);
        if (!choice.followDesktop) {
            EXPECT_TRUE(settingsFile().contains("layout=" + QByteArray::fromStdString(choice.name))) << settingsFile().toStdString();
        }
    }
    rememberLayoutChoice(LayoutChoice{});
    EXPECT_FALSE(rememberedLayoutChoice()) << "following the desktop again is the first start's choice";
}

// Earlier versions remembered the four first layouts by their short ids.
TEST_F(LayoutMemory, AnOldShortIdReadsAsTheLayoutsName)
{
    const std::pair<const char*, const char*> old[] = {
        {"us-qwerty", "us"}, {"dvorak", "us(dvorak)"}, {"colemak", "us(colemak)"}, {"workman", "us(workman)"}};
    for (const auto& [shortId, name] : old) {
        QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro")).setValue(QStringLiteral("keyboard/layout"), QString::fromLatin1(shortId));
        EXPECT_EQ(rememberedLayoutChoice(), (LayoutChoice{false, name, std::nullopt})) << shortId;
    }
}

TEST_F(LayoutMemory, TextThatNamesNoLayoutCountsAsNone)
{
    // The parenthesis is left open, so the text is no layout name.
    QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro")).setValue(QStringLiteral("keyboard/layout"), QStringLiteral("de(x"));
    EXPECT_FALSE(rememberedLayoutChoice());
    EXPECT_EQ(layoutChoiceForThisRun(), LayoutChoice{});
}

std::vector<std::string> texts(const std::vector<XkbLayoutName>& names)
{
    std::vector<std::string> out;
    for (const XkbLayoutName& name : names)
        out.push_back(name.text());
    return out;
}

TEST_F(LayoutMemory, TheLastFourLayoutsChosenAreKeptNewestFirstEachOnce)
{
    EXPECT_TRUE(recentLayouts().empty());
    for (const char* chosen : {"de", "fr(bepo)", "ru", "de", "us(dvorak)", "gr"})
        rememberRecentLayout(*XkbLayoutName::fromText(chosen));
    // The second "de" moves to the front instead of standing twice: de, ru, fr(bepo). Then
    // us(dvorak) makes four, and gr pushes out fr(bepo), the oldest.
    EXPECT_EQ(texts(recentLayouts()), (std::vector<std::string>{"gr", "us(dvorak)", "de", "ru"}));
    EXPECT_TRUE(settingsFile().contains("recent=gr, us(dvorak), de, ru")) << settingsFile().toStdString();
}

TEST_F(LayoutMemory, RecentLayoutsEditedByHandKeepOnlyLayoutNames)
{
    QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro"))
        .setValue(QStringLiteral("keyboard/recent"),
                  QStringList{"de", "../../etc/passwd", "de", "", "fr(", "ru", "us", "gr", "it"});
    // The path, the blank entry, "fr(" and the second "de" drop out. Four names are then found
    // before "it", which is left off.
    EXPECT_EQ(texts(recentLayouts()), (std::vector<std::string>{"de", "ru", "us", "gr"}));
    rememberRecentLayout(*XkbLayoutName::fromText("ru"));
    // Choosing a layout already in the list moves it to the front, and the others keep their
    // order.
    EXPECT_EQ(texts(recentLayouts()), (std::vector<std::string>{"ru", "de", "us", "gr"}));
}

} // namespace
} // namespace kelvoro
