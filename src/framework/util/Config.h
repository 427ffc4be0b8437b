// The accounts and servers of this deployment. No value is built in: all come from the settings.
#pragma once

#include "engine/device/Settings.h"

namespace market::Config {

inline const SettingsValues& Values() { return Settings::Get(); }

inline std::string GameId() { return Values().game_id; }
inline std::string LoginUrl() { return Values().game_server + "/login"; }
inline std::string HeartUrl() { return Values().game_server + "/heart"; }
inline std::string AuthUrl() { return Values().game_server + "/auth"; }
inline std::string NoticeUrl() { return Values().game_server + "/announce/get"; }

}  // namespace market::Config
