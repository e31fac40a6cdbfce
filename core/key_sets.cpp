#include "core/key_sets.h"

namespace kelvoro {

// From the index fingers of the home position outwards, then digits, capitals and symbols.
const char* const levelstring[levelCount] = {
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

} // namespace kelvoro
