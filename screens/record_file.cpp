#include "core/record_image.h"

#include "screens/game_window.h"
#include "platform/safe_file.h"
#include "platform/services.h"

#include <cstring>

namespace kelvoro {

void GameWindow::ReadRecord()
{
    uint8_t bytes[record_size];
    const std::optional<std::size_t> size = readFileStart(record_file_name, bytes, record_size);
    if (!size) {
        platform().dialogs->messageBox(QStringLiteral("Error in reading file"), QString());
        return;
    }
    const RecordImage record = recordImage(bytes, *size);
    if (unpackRecord(record, state.table.scores, state.table.holders))
        return;
    platform().dialogs->messageBox(QStringLiteral("High Scores List is invalid"), QString());
    for (int i = 0; i < place_count; ++i) {
        state.table.scores[i] = 1000;
        std::memset(state.table.holders[i], 0, name_size);
        std::strcpy(state.table.holders[i], "anonymous");
    }
}

void GameWindow::WriteRecord()
{
    const RecordImage record = packRecord(state.table.scores, state.table.holders);
    if (!replaceFile(record_file_name, record.data(), record.size()))
        platform().dialogs->messageBox(QStringLiteral("Error in writing file"), QString());
}

} // namespace kelvoro
