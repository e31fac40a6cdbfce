/*
 * Holds the key-set strings and expands them into rows of character codes, from which
 * fillDeckFromRow loads the deck. The rows must be filled before a game draws from them.
 */
#include "keyboard/keysets.h"

namespace kelvoro {

// From the index fingers of the home position outwards, then digits, capitals and symbols.
const char* const levelstring[level_count] = {
    "rfvujm ",
    "fjtgbyhn ",
    "fjedcik, ",
    "fjwsxol. ",
    "fjqazp;/ ",
    "rfvtgbyhnujm ",
    "edcrfvujmik, ",
    "fjwsxedcik,ol. ",
    "fjqazwsxol.p;/[]' ",
    "~fj1234567890-=\\",
    "RFVTGBYHNUJMru",
    "fjFJEDCWSXIK<OL>",
    "vmTGBYHNQAZP:?{}\"",
    "~!@#$%^&*()_+|,./",
    "abcdefghijklmnopqrstuvwxyz",
    "fghjkl;ABCDEFGHIJKLMNOPQRSTUVWXYZ",
    "`1234567890-=\\~!@#$%^&*()_+|[]'/?\"}{",
    "`1234567890-=\\~!@#$%^&*()_+|[]'/?\"}{ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
};

int16_t cl[keyset_rows][keyset_width];
int16_t cln[keyset_rows];

// The closing zero is not stored, only the length: "rfvujm " gives cln[l] = 7. The string may have
// at most 95 characters, the width of a row, as nothing here checks it.
void Char2Ascii(const char* s, int16_t l)
{
    int16_t i = 0;
    while (s[i] != 0) {
        cl[l][i] = static_cast<signed char>(s[i]);
        ++i;
    }
    cln[l] = i;
}

} // namespace kelvoro
