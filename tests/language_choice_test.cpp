// Which language the desktop's locale variables choose, and the choice remembered between runs.
#include "core/language_choice.h"
#include "platform/language_memory.h"
#include "platform/translations.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

namespace kelvoro::testing {
namespace {

// A list made for the table below, separate from the languages the game really ships. It has
// "pt_BR" so that a match by region can be told from one by language alone.
const QStringList shipped{"en", "de", "es", "fr", "pt_BR"};

TEST(DesktopLanguage, FollowsTheLocaleVariablesAsTheCLibraryDoes)
{
    // The four values of desktop stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in that order.
    // With "it:es:de" in the first, "it" is not shipped, so "es" is taken before "de" is reached.
    // With "es_MX.UTF-8" in the last, no entry has that region, so the plain "es" matches.
    const struct {
        const char* why;
        LocaleVariables desktop;
        const char* language;
    } cases[] = {
        {"nothing set", {}, "en"},
        {"LANG alone", {"", "", "", "de_DE.UTF-8"}, "de"},
        {"a language without a region", {"", "", "", "fr"}, "fr"},
        {"a region of its own is matched first", {"", "", "", "pt_BR.UTF-8"}, "pt_BR"},
        {"another region of a shipped language", {"", "", "", "es_MX.UTF-8"}, "es"},
        {"code set and modifier", {"", "", "", "de_AT.ISO-8859-15@euro"}, "de"},
        {"LANG=C is English", {"", "", "", "C"}, "en"},
        {"C.UTF-8 is English", {"", "", "", "C.UTF-8"}, "en"},
        {"POSIX is English", {"", "", "", "POSIX"}, "en"},
        {"a C locale ignores LANGUAGE", {"de:fr", "", "", "C.UTF-8"}, "en"},
        {"no locale ignores LANGUAGE", {"de", "", "", ""}, "en"},
        {"LC_MESSAGES before LANG", {"", "", "es_ES.UTF-8", "de_DE.UTF-8"}, "es"},
        {"LC_ALL before both", {"", "fr_FR.UTF-8", "es_ES.UTF-8", "de_DE.UTF-8"}, "fr"},
        {"LC_ALL=C wins over a German LANG", {"", "C", "", "de_DE.UTF-8"}, "en"},
        {"LANGUAGE before the locale", {"fr", "", "", "de_DE.UTF-8"}, "fr"},
        {"LANGUAGE's first shipped entry", {"it:es:de", "", "", "it_IT.UTF-8"}, "es"},
        {"English in LANGUAGE is a choice", {"en_GB:de", "", "", "de_DE.UTF-8"}, "en"},
        {"LANGUAGE without a shipped entry falls back on the locale", {"it:nl", "", "", "de_DE.UTF-8"}, "de"},
        {"an unshipped locale", {"", "", "", "it_IT.UTF-8"}, "en"},
        {"empty entries in LANGUAGE", {"::fr:", "", "", "de_DE.UTF-8"}, "fr"},
        {"a tag with a hyphen", {"", "", "", "de-CH"}, "de"},
        {"a language is lower case", {"", "", "", "DE_DE"}, "de"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(desktopLanguage(c.desktop, shipped), QString::fromLatin1(c.language)) << c.why;
}

TEST(LanguageMemory, TheRememberedChoiceWinsOverTheDesktopWhileItIsShipped)
{
    // All four variables are set here, so the outcome does not depend on the environment the tests
    // are started from. LANG alone names a language, which makes French the desktop's choice
    // throughout.
    const ScopedEnv language("LANGUAGE", "");
    const ScopedEnv all("LC_ALL", "");
    const ScopedEnv messages("LC_MESSAGES", "");
    const ScopedEnv lang("LANG", "fr_FR.UTF-8");
    EXPECT_FALSE(rememberedLanguage());
    EXPECT_EQ(languageForThisRun(), "fr") << "a first start follows the desktop";
    EXPECT_FALSE(rememberedLanguage()) << "following the desktop is not written down";

    // From here the order of steps matters: each remembered choice replaces the one before it,
    // while the desktop stays French. An answer of "fr" therefore shows that the remembered choice
    // was not used.
    rememberLanguage(QStringLiteral("de"));
    EXPECT_EQ(rememberedLanguage(), "de");
    EXPECT_EQ(languageForThisRun(), "de");
    rememberLanguage(QStringLiteral("en"));
    EXPECT_EQ(languageForThisRun(), "en") << "English chosen on a French desktop";

    // A remembered language is taken only if it is among the shipped ones. Otherwise the run
    // follows the desktop again.
    rememberLanguage(QStringLiteral("tlh"));
    EXPECT_EQ(languageForThisRun(), "fr") << "a language no longer shipped";

    // Passing no language clears the choice, which brings back the state of a first start.
    rememberLanguage(std::nullopt);
    EXPECT_FALSE(rememberedLanguage());
    EXPECT_EQ(languageForThisRun(), "fr");
}

TEST(LanguageMemory, TheGameShipsGermanFrenchAndSpanishBesideEnglish)
{
    // The order is checked along with the names, as QStringList compares entry by entry. A new
    // translation must be added here too.
    EXPECT_EQ(shippedLanguages(), (QStringList{"en", "de", "es", "fr"}));
}

} // namespace
} // namespace kelvoro::testing
