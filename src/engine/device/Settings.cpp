/*
 * Reads a deployment's settings from a JSON file and turns the names of the play mode and platform
 * into numbers. Load checks both names through those same number methods, so the values it returns
 * give no -1.
 */
#include "engine/device/Settings.h"

#include <strings.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "engine/core/Strings.h"
#include "engine/store/Record.h"

namespace market {
namespace {

// Compares without regard to case, so "WEB" is found where "web" is listed.
int PositionOf(const std::string& name, std::initializer_list<const char*> names) {
  const auto found = std::ranges::find_if(names, [&](const char* each) { return strcasecmp(each, name.c_str()) == 0; });
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

SettingsValues SettingsValues::Load(const std::string& file) {
  // Puts the file's name in front of the reason, for every failure that Load reports itself.
  const auto fault = [&](const std::string& why) { return std::runtime_error(Format("{0}: {1}", file, why)); };

  std::ifstream stream(file);
  if (!stream) throw fault("cannot open the settings file");
  std::ostringstream text;
  text << stream.rdbuf();

  const auto values = FromJson<SettingsValues>(text.str());
  // The parser quotes the text at the fault, which may be the secret.
  if (!values) throw fault(values.error.substr(0, values.error.find("; last read")));
  if (values->PlayModeNumber() < 0) throw fault(Format("unknown play_mode \"{0}\"", values->play_mode));
  if (values->PlatformNumber() < 0) throw fault(Format("unknown platform \"{0}\"", values->platform));
  return *values;
}

// The number is the place in this list, so the order matters: a name inserted before "web" would
// turn its 3 into 4.
int SettingsValues::PlayModeNumber() const { return PositionOf(play_mode, {"simulate", "offline", "host", "web"}); }

int SettingsValues::PlatformNumber() const {
  return PositionOf(platform, {"Test", "DY", "Vivo", "Meta233", "WX", "KS", "IOS"});
}

// Pairs the members with their names in the JSON object. Renaming one here would leave existing
// files with a name that no longer matches.
void SettingsValues::Fields(Archive& a) {
  a("play_mode", play_mode)("platform", platform);
  a("content_host", content_host)("game_server", game_server)("collector", collector);
  a("payment_server", payment_server)("time_page", time_page);
  a("product_name", product_name)("game_id", game_id)("app_id", app_id)("app_secret", app_secret);
  a("splash_ad_id", splash_ad_id)("reward_ad_id", reward_ad_id);
  a("banner_ad_id", banner_ad_id)("interstitial_ad_id", interstitial_ad_id);
  a("privacy_policy", privacy_policy)("user_agreement", user_agreement);
}

}  // namespace market
