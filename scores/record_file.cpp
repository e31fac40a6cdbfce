#include "scores/record_file.h"

#include "app/test_window.h"
#include "scores/safe_file.h"
#include "ui/platform.h"

#include <cstring>

namespace kelvoro {

bool TTestWindow::ReadRecord()
{
    uint8_t bytes[record_size];
    const FileStart file = readFileStart(record_file_name, bytes, record_size);
    if (file.status != FileStart::Status::read) {
        platform().dialogs->messageBox(QStringLiteral("Error in reading file"), QString());
        // A table that exists but could not be read is the player's: the defaults must not
        // replace it. A missing file is created from them.
        return file.status == FileStart::Status::missing;
    }
    record = recordImage(bytes, file.size);
    if (unpackRecord(record, highscores, record_holder))
        return true;
    platform().dialogs->messageBox(QStringLiteral("High Scores List is invalid"), QString());
    for (int i = 0; i < place_count; ++i) {
        highscores[i] = 1000;
        std::memset(record_holder[i], 0, name_size);
        std::strcpy(record_holder[i], "anonymous");
    }
    return true;
}

void TTestWindow::WriteRecord()
{
    record = packRecord(highscores, record_holder);
    if (!replaceFile(record_file_name, record.data(), record.size()))
        platform().dialogs->messageBox(QStringLiteral("Error in writing file"), QString());
}

} // namespace kelvoro
