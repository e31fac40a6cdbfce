// The shipped translations: complete and up to date with the code, put in force with Qt's own,
// and what they show fits where it is shown.
#include "core/commands.h"
#include "core/key_sets.h"
#include "core/player_texts.h"
#include "platform/help_viewer.h"
#include "platform/speed_dialog.h"
#include "platform/translations.h"
#include "shell/command_line.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <set>

namespace kelvoro {
namespace {

// Every language the build ships beside English, so that a new one is checked as these are.
QStringList translatedLanguages()
{
    // Relies on English standing first in the list.
    return shippedLanguages().mid(1);
}

// Puts a language in force for one test and English back after it.
class InLanguage {
public:
    explicit InLanguage(const QString& language) { useLanguage(language); }
    // This goes back to English, not to the language before, so two of these should not be nested.
    ~InLanguage() { useLanguage(QStringLiteral("en")); }
    InLanguage(const InLanguage&) = delete;
    InLanguage& operator=(const InLanguage&) = delete;
};

// The first loop goes from one language straight to the next, so each must replace the one before.
// The second starts from German each time, as there would otherwise be nothing to take away.
TEST(Translations, ALanguageComesWithQtsOwnAndEnglishTakesThemAway)
{
    const struct {
        const char* language;
        const char* title;
        const char* qtCancel;
    } cases[] = {
        {"de", "Willkommen bei Kelvoros Tippkurs", "Abbrechen"},
        {"fr", "Bienvenue au cours de dactylo de Kelvoro", "Annuler"},
        {"es", "Bienvenido a la clase de mecanografía de Kelvoro", "Cancelar"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        useLanguage(QString::fromLatin1(c.language));
        EXPECT_EQ(languageInUse(), QString::fromLatin1(c.language));
        EXPECT_EQ(WindowTexts::title(), QString::fromUtf8(c.title));
        // This text belongs to Qt's own catalog, so it shows that Qt's translation was put in
        // force along with the game's.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.qtCancel));
    }
    // "tlh" is not among the shipped languages and must end in English just as "en" does.
    for (const char* english : {"en", "tlh"}) {
        SCOPED_TRACE(english);
        useLanguage(QStringLiteral("de"));
        useLanguage(QString::fromLatin1(english));
        EXPECT_EQ(languageInUse(), "en");
        EXPECT_EQ(WindowTexts::title(), "Welcome to Kelvoro's Typing Class");
        // With no translation in force, translate hands back the source text. The test also ends
        // in English, so it needs no InLanguage.
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    }
}

TEST(Translations, TheHelpOnTheTerminalIsTranslatedWithQtsOwnWords)
{
    // Stays in force to the end of the test, covering both command lines.
    const InLanguage german(QStringLiteral("de"));
    const StartRequest help = readCommandLine({"kelvoro", "--help"}, {});
    EXPECT_TRUE(help.text.contains(QStringLiteral("Tippe die leuchtenden Tasten"))) << help.text.toStdString();
    // This heading is Qt's wording, unlike the sentence checked before it, so both catalogs must
    // be in force when the help is put together.
    EXPECT_TRUE(help.text.contains(QStringLiteral("Optionen:"))) << help.text.toStdString();
    const StartRequest mistake = readCommandLine({"kelvoro", "scores"}, {});
    // The whole message is compared, down to the German quotation marks and the final line break.
    EXPECT_EQ(mistake.text, QStringLiteral("kelvoro: unerwartetes Argument „scores“; siehe kelvoro --help\n"));
}

// The rules put their boxes' texts together from pieces each language translates whole.
TEST(Translations, TheKeySetBoxesComeInTheLanguageInForce)
{
    // The texts are compared exactly, including the spaces around the line break, the trailing
    // one, and the no-break space French puts before a colon.
    const struct {
        const char* language;
        const char* firstLevel;
        const char* allKeys;
    } cases[] = {
        {"en", "Keys: rfvujm \n Suggestion: use index finger", "Keys: All Keys "},
        {"de", "Tasten: rfvujm \n Tipp: mit dem Zeigefinger tippen", "Tasten: alle Tasten "},
        {"fr", "Touches\u00a0: rfvujm \n Conseil\u00a0: tapez avec l'index", "Touches\u00a0: toutes les touches "},
        {"es", "Teclas: rfvujm \n Consejo: usa el índice", "Teclas: todas las teclas "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        const InLanguage inForce(QString::fromLatin1(c.language));
        // The first level and the last are the two forms checked: one lists its keys with a
        // suggestion, the other names all keys at once.
        EXPECT_EQ(keySetText(handWrittenLayout(LayoutId::UsQwerty), 1), QString::fromUtf8(c.firstLevel));
        EXPECT_EQ(keySetText(handWrittenLayout(LayoutId::UsQwerty), levelCount), QString::fromUtf8(c.allKeys));
    }
}

// The anchors a page links to and defines: a translation keeps every section and link.
std::set<QString> anchorsOf(const QString& resource)
{
    QFile file(resource);
    // An unreadable page gives an empty set, which cannot equal the English one once that is known
    // to hold at least 20 anchors.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::set<QString> anchors;
    // name="scores" becomes name:scores and href="#scores" becomes href:scores, so a section and a
    // link to it count separately. Values with anything but lower-case letters, such as a file
    // name with a dot, are passed over. Being a set, the result ignores order and repeats.
    const QRegularExpression anchor(QStringLiteral("(name|href)=\"#?([a-z]+)\""));
    for (const QRegularExpressionMatch& m : anchor.globalMatch(QString::fromUtf8(file.readAll())))
        anchors.insert(m.captured(1) + ':' + m.captured(2));
    return anchors;
}

TEST(Translations, TheHelpOpensInTheLanguageInForceWithEverySection)
{
    const std::set<QString> english = anchorsOf(QStringLiteral(":/help/index.html"));
    // Guards the comparisons below, since two pages without anchors would otherwise count as
    // equal.
    ASSERT_GE(english.size(), 20u);
    EXPECT_EQ(HelpViewer::contents(), QUrl(QStringLiteral("qrc:/help/index.html")));
    for (const QString& language : translatedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const InLanguage inForce(language);
        const QString page = QStringLiteral(":/help/index.%1.html").arg(language);
        // The page already begins with a colon, so for German this gives qrc:/help/index.de.html.
        EXPECT_EQ(HelpViewer::contents(), QUrl(QStringLiteral("qrc") + page));
        EXPECT_EQ(anchorsOf(page), english);
        QFile file(page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The page must also declare its own language, which a copied English page would not.
        EXPECT_TRUE(file.readAll().contains("<html lang=\"" + language.toLatin1() + "\">"));
    }
}

TEST(Translations, TheSpeedDialogsTextsFitTheirPlaces)
{
    for (const QString& language : shippedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        const InLanguage inForce(language);
        // Built after the language is set, so that its labels and buttons take the translated
        // texts.
        const SpeedDialog dialog(QStringLiteral("User Defined Speed"), QStringLiteral("1000"), nullptr);
        const auto labels = dialog.findChildren<QLabel*>();
        const auto buttons = dialog.findChildren<QPushButton*>();
        // Makes sure the widgets were found at all, as the loops below would pass without checking
        // anything on empty lists.
        ASSERT_EQ(labels.size() + buttons.size(), 4);
        for (const QLabel* label : labels) {
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << label->text().toStdString();
            // right() is the last column the label covers, so it must be below the width: in a
            // dialog 300 wide it may be at most 299.
            EXPECT_LT(label->geometry().right(), dialog.width()) << label->text().toStdString();
        }
        // Inside the button's frame: its size hint would count the style's least width as well.
        for (const QPushButton* button : buttons) {
            QStyleOptionButton option;
            option.initFrom(button);
            const QRect inside = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // The ampersand only marks the shortcut and takes no room, so "&OK" is measured as
            // "OK". The removal works on a copy.
            const int needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove('&'));
            EXPECT_LE(needed, inside.width()) << button->text().toStdString();
        }
    }
}

// One entry of a Qt Linguist source.
struct Entry {
    QString context;
    QString source;
    QStringList translations; // one, or one per plural form
    QString type;             // "unfinished", "vanished", "obsolete" or empty when done
};

// Reads the entries in one pass over the XML: the latest name element gives the context, a source
// element opens an entry, and the translation elements after it fill that entry. If the file
// cannot be opened, the list is empty and language is left untouched.
std::vector<Entry> readTs(const QString& path, QString* language)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        // Text, comments and end tags are skipped here, because the elements of interest are read
        // whole from their start tag.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.name();
        if (name == QLatin1String("TS")) {
            *language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("source")) {
            entries.push_back({context, xml.readElementText(), {}, {}});
        } else if (name == QLatin1String("translation") && !entries.empty()) {
            // The attributes must be read before readElementText moves the reader on to the end
            // tag.
            entries.back().type = xml.attributes().value("type").toString();
            // A plural's forms follow as numerusform elements.
            if (xml.attributes().value("numerus") != QLatin1String("yes"))
                entries.back().translations.append(xml.readElementText());
        } else if (name == QLatin1String("numerusform") && !entries.empty()) {
            entries.back().translations.append(xml.readElementText());
        }
    }
    // Not an ASSERT, which cannot be used in a function that returns a value. After an error the
    // entries read so far are returned.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return entries;
}

// The %1 placeholders and & shortcuts a text carries, which a translation must keep.
QStringList markersOf(const QString& text)
{
    // For "&Level %2 of %1" the result is %1, %2, &. Sorting lets a translation put the
    // placeholders in another order, while a repeated placeholder still has to be repeated.
    QStringList markers;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%L?[1-9]|%n")).globalMatch(text))
        markers.append(m.captured());
    markers.sort();
    // The shortcut counts once however many there are, and its letter is not compared, since a
    // translation may choose another. An ampersand before a space is not a shortcut.
    if (text.contains(QRegularExpression(QStringLiteral("&[^& ]"))))
        markers.append(QStringLiteral("&"));
    return markers;
}

// lupdate is run on copies, over the same sources as the build's: an entry it adds for a text
// new in the code is unfinished, so the check also fails when the sources were not updated.
TEST(Translations, EveryShippedLanguageHasEveryTextOfTheCodeTranslated)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList copies;
    // The build passes the files as one string with bars between the paths.
    for (const QString& ts : QStringLiteral(KELVORO_TS_FILES).split('|')) {
        const QString copy = dir.filePath(QFileInfo(ts).fileName());
        ASSERT_TRUE(QFile::copy(ts, copy)) << ts.toStdString();
        // The copy takes over the source's permissions, which may be read-only, and lupdate has to
        // write to it.
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        copies.append(copy);
    }
    QProcess lupdate;
    // Errors are merged into the output so that the failure message below can show them.
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // The sources come from a list file, marked by the @ sign. The copies must stay last, as
    // everything after -ts is taken as a file to update.
    lupdate.start(QStringLiteral(KELVORO_LUPDATE),
                  QStringList{QStringLiteral("@" KELVORO_TEXT_SOURCES_LIST), "-silent"} +
                      QStringLiteral(KELVORO_LUPDATE_OPTIONS).split('|') + QStringList{"-ts"} + copies);
    ASSERT_TRUE(lupdate.waitForFinished(60000)) << lupdate.errorString().toStdString();
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAll().toStdString();

    // One source per language shipped beside English, so that none is left out of the check.
    EXPECT_EQ(copies.size(), translatedLanguages().size());
    for (const QString& copy : copies) {
        SCOPED_TRACE(QFileInfo(copy).fileName().toStdString());
        QString language;
        const std::vector<Entry> entries = readTs(copy, &language);
        // A file that names another language inside than in its file name would be checked under
        // the wrong one: kelvoro_de.ts must say "de".
        EXPECT_EQ(QStringLiteral("kelvoro_%1.ts").arg(language), QFileInfo(copy).fileName());
        // Also catches a file that could not be read, for which the entries are empty and the loop
        // would check nothing.
        EXPECT_GE(entries.size(), 30u);
        for (const Entry& entry : entries) {
            const std::string where = (entry.context + " / " + entry.source).toStdString();
            // Finished entries carry no type. Besides unfinished ones, this catches entries
            // lupdate keeps but marks as no longer in the code.
            EXPECT_TRUE(entry.type.isEmpty()) << entry.type.toStdString() << ": " << where;
            EXPECT_FALSE(entry.translations.isEmpty()) << where;
            for (const QString& translation : entry.translations) {
                EXPECT_FALSE(translation.isEmpty()) << "empty: " << where;
                // Each plural form is held against the source by itself, so a form that drops %n
                // fails even if the others keep it.
                EXPECT_EQ(markersOf(translation), markersOf(entry.source)) << translation.toStdString() << " for " << where;
            }
        }
    }
}

} // namespace
} // namespace kelvoro
