#include "core/record_image.h"

#include "platform/safe_file.h"
#include "platform/services.h"
#include "screens/game_window.h"

#include <cstring>

namespace kelvoro {

bool GameWindow::ReadRecord()
{
    uint8_t bytes[record_size];
    const FileStart file = readFileStart(record_file_name, bytes, record_size);
    if (file.status != FileStart::Status::read) {
        platform().dialogs->messageBox(QStringLiteral("Error in reading file"), QString());
        // A table that exists but could not be read is the player's: the defaults must not
        // replace it. A missing file is created from them.
        return file.status == FileStart::Status::missing;
    }
    const RecordImage record = recordImage(bytes, file.size);
    if (unpackRecord(record, state.table.scores, state.table.holders))
        return true;
    platform().dialogs->messageBox(QStringLiteral("High Scores List is invalid"), QString());
    for (int i = 0; i < place_count; ++i) {
        state.table.scores[i] = 1000;
        std::memset(state.table.holders[i], 0, name_size);
        std::strcpy(state.table.holders[i], "anonymous");
    }
    return true;
}

void GameWindow::WriteRecord()
{
    const RecordImage record = packRecord(state.table.scores, state.table.holders);
    if (!replaceFile(record_file_name, record.data(), record.size()))
        platform().dialogs->messageBox(QStringLiteral("Error in writing file"), QString());
}

} // namespace kelvoro
