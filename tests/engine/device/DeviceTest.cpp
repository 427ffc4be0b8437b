/*
 * Checks settings read from a JSON file, the opening of web addresses and the passing of messages
 * to listeners on a bridge. Settings are written into a temporary folder and loaded from there,
 * while messages are sent straight to the bridge. A listener lasts as long as the Owner it was
 * registered with, which the last test destroys between two sends.
 */
#include "engine/device/Device.h"

#include <gmock/gmock.h>

#include <fstream>

#include "engine/device/AndroidBridge.h"
#include "engine/device/Settings.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace market {
namespace {

using namespace testing;

TEST(Settings, AFileChangesOnlyWhatItNames) {
  const TempFolder folder;
  std::ofstream(folder / "settings.json") << R"({"platform": "meta233", "game_server": "http://127.0.0.1:6666"})";
  const SettingsValues values = SettingsValues::Load(folder / "settings.json");
  EXPECT_EQ(values.PlatformNumber(), 3);
  EXPECT_EQ(values.game_server, "http://127.0.0.1:6666");
  // The file says nothing of play_mode, so the default stays.
  EXPECT_EQ(values.play_mode, "offline");
}

TEST(Settings, AFaultNamesTheFileButNeverTheSecret) {
  const TempFolder folder;
  const auto load = [&] { SettingsValues::Load(folder / "settings.json"); };
  const auto fails = ThrowsMessage<std::exception>(AllOf(HasSubstr("settings.json"), Not(HasSubstr("sesame"))));
  // No file has been written yet: a missing one must fail with its name too.
  EXPECT_THAT(load, fails);
  for (const char* text : {R"({"app_secret": "sesame)", R"({"play_mode": "online"})", R"({"platform": "PC"})", "[]"}) {
    std::ofstream(folder / "settings.json") << text;
    EXPECT_THAT(load, fails) << text;
  }
}

TEST(Device, OpensWebAddressesOnly) {
  const Device device;
  for (const char* address : {"file:///bin/sh", "--help", "https://example.com/"}) Device::OpenAddress(address);
  EXPECT_THAT(device.Requested().addresses, ElementsAre("https://example.com/"));
}

TEST(AndroidBridge, ClassesAreAbsentOnADesktop) {
  const AndroidBridge bridge;
  EXPECT_THAT([] { AndroidBridge::FindClass("a.B"); }, ThrowsMessage<std::exception>(HasSubstr("a.B")));
}

TEST(AndroidBridge, AMessageReachesOnlyTheLivingObjectThatItNames) {
  LogCapture log;
  AndroidBridge bridge;
  std::vector<std::string> heard;
  auto owner = std::make_unique<Owner>();
  AndroidBridge::Listen("Shop", "Ring", *owner, [&](const std::string& text) { heard.push_back(text); });

  bridge.Send("Shop", "Ring", "1");
  bridge.Send("Shop", "Knock", "2");
  bridge.Send("Depot", "Ring", "3");
  owner.reset();
  bridge.Send("Shop", "Ring", "4");

  EXPECT_THAT(heard, ElementsAre("1"));
  // One warning each for the unknown message, the unknown name and the owner that is gone.
  EXPECT_THAT(log.Take(LogLevel::Warning), SizeIs(3));
}

}  // namespace
}  // namespace market
