/*
 * Answers with fixed US QWERTY values; neither function reads the state it is given.
 */
#include "core/played_layout.h"

namespace kelvoro {

QString layoutOfPlayedGame(const GameState&)
{
    return QStringLiteral("US QWERTY");
}

const LayoutLegends& legendsOfChosenLayout(const GameState&)
{
    return usLegends;
}

} // namespace kelvoro
