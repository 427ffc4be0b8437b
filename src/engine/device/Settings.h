// What a deployment decides. The defaults are offline play on the test platform, with no traffic and no account.
#pragma once

#include <string>

#include "engine/core/Service.h"

namespace market {

class Archive;

// The settings file is a JSON object with any of these members, under the same names.
struct SettingsValues {
  std::string play_mode = "offline";  // simulate, offline, host or web
  std::string platform = "Test";      // Test, DY, Vivo, Meta233, WX, KS or IOS

  // Each is a scheme, host and port such as "http://127.0.0.1:6666". Empty means that there is no such server.
  std::string content_host;
  std::string game_server;  // on port 6666 unless it names one
  std::string collector;
  std::string payment_server;
  // Any page whose Date header can be trusted.
  std::string time_page;

  std::string product_name = "旬旬旺超市";
  std::string game_id = "10022";
  std::string app_id;
  std::string app_secret;
  std::string splash_ad_id;
  std::string reward_ad_id;
  std::string banner_ad_id;
  std::string interstitial_ad_id;
  std::string privacy_policy;
  std::string user_agreement;

  // Throws, naming the file, when it is missing or malformed or names an unknown play mode or platform.
  static SettingsValues Load(const std::string& file);

  // The position of the name in the lists above, whatever its case; -1 for an unknown one.
  int PlayModeNumber() const;
  int PlatformNumber() const;

  void Fields(Archive& a);
};

class Settings : public Service<Settings>, public SettingsValues {
 public:
  explicit Settings(SettingsValues values = {}) : SettingsValues(std::move(values)) {}
};

}  // namespace market
