// The accounts and servers of this deployment. No value is built in: all come from the settings.
#pragma once

#include "engine/device/Settings.h"

namespace market::Config {

inline const SettingsValues& Values() { return Settings::Get(); }

inline std::string GameId() { return Values().game_id; }

// Each is empty while the settings name no such server. The game server is on port 6666 unless they name another.
std::string LoginUrl();
std::string HeartUrl();
std::string AuthUrl();
std::string NoticeUrl();
std::string ReportUrl();

}  // namespace market::Config
