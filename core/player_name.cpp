/*
 * Decides which characters a name accepts and converts names between characters, UTF-8 bytes and
 * display text.
 */
#include "core/player_name.h"

#include <QChar>
#include <QStringDecoder>

namespace kelvoro {

bool isNameCharacter(char32_t character)
{
    return character <= QChar::LastValidCodePoint && QChar::isPrint(character) && !QChar::isMark(character);
}

std::string utf8Of(char32_t character)
{
    if (character > QChar::LastValidCodePoint || QChar::isSurrogate(character))
        return {};
    const char32_t one[] = {character};
    return QString::fromUcs4(one, 1).toStdString();
}

std::size_t utf8Length(const char* name, int characters)
{
    std::size_t at = 0;
    // Each round passes a lead byte and its continuation bytes (10xxxxxx): in "éa" one character
    // gives 2, two give 3. The final zero ends a shorter name.
    for (int i = 0; i < characters && name[at]; ++i)
        do
            ++at;
        while ((static_cast<unsigned char>(name[at]) & 0xc0) == 0x80);
    return at;
}

QString nameText(const char* bytes, std::size_t size)
{
    const QByteArrayView stored(bytes, static_cast<qsizetype>(size));
    // Stateless makes a sequence cut off at the end an error, not one awaiting more bytes.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(stored);
    if (utf8.hasError())
        text = QString::fromLatin1(stored);
    // Surrogates are spared: a character beyond U+FFFF is two of them here, neither printable
    // alone.
    for (QChar& c : text)
        if (!c.isPrint() && !c.isSurrogate())
            c = u'?';
    return text;
}

} // namespace kelvoro
