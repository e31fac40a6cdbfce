// The player's choices kept between runs, in the desktop's usual per-user place:
// $XDG_CONFIG_HOME/kelvoro/kelvoro.conf.
#pragma once

#include <QSettings>

namespace kelvoro {

inline QSettings playerSettings()
{
    return QSettings(QStringLiteral("kelvoro"), QStringLiteral("kelvoro"));
}

} // namespace kelvoro
