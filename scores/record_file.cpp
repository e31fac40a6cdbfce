#include "scores/record_file.h"

#include "app/test_window.h"
#include "scores/safe_file.h"
#include "ui/platform.h"

#include <cstring>

namespace kelvoro {

void TTestWindow::ReadRecord()
{
    uint8_t bytes[record_size];
    const std::optional<std::size_t> size = readFileStart(record_file_name, bytes, record_size);
    if (!size) {
        platform().dialogs->messageBox(QStringLiteral("Error in reading file"), QString());
        return;
    }
    record = recordImage(bytes, *size);
    if (unpackRecord(record, highscores, record_holder))
        return;
    platform().dialogs->messageBox(QStringLiteral("High Scores List is invalid"), QString());
    for (int i = 0; i < place_count; ++i) {
        highscores[i] = 1000;
        std::memset(record_holder[i], 0, name_size);
        std::strcpy(record_holder[i], "anonymous");
    }
}

void TTestWindow::WriteRecord()
{
    record = packRecord(highscores, record_holder);
    if (!replaceFile(record_file_name, record.data(), record.size()))
        platform().dialogs->messageBox(QStringLiteral("Error in writing file"), QString());
}

} // namespace kelvoro
