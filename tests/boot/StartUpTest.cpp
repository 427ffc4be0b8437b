/*
 * Follows the start of the game from the first frame to the shop and checks what the loading panel
 * says on the way. A normal start is watched to its end, while a refusing content server and a
 * broken table must each stop it with the reason left on the panel. Tests that watch the loading
 * create the game themselves, because Launch comes back only once that is over.
 */
#include <algorithm>
#include <fstream>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/audio/MusicManager.h"
#include "framework/ui/UIManager.h"
#include "framework/util/Global.h"
#include "play/GameTest.h"
#include "support/LoopbackServer.h"

namespace market {
namespace {

using testing::ElementsAre;

constexpr char kState[] = "Panel_Loading/ProgressBar/Text";

using StartUpTest = GameTest;

TEST_F(StartUpTest, OneLoadingPanelRunsThroughTheStagesAndIsDestroyed) {
  game.emplace(options);
  game->WaitFor("Panel_Loading");
  // A weak reference tells when the panel has been destroyed, which ends the watch below; hiding
  // it would not be enough.
  const Weak<Node> panel = game->Look("Panel_Loading").node;
  std::vector<std::string> texts;
  std::vector<long> shares;
  ASSERT_TRUE(game->WaitUntil([&] {
    if (!panel) return true;
    texts.push_back(panel->Find<Text>("ProgressBar/Text").GetText());
    // The fill is counted in whole steps of a 38th, so that it can be compared without rounding
    // trouble. The panel goes away at 35 of them.
    shares.push_back(std::lround(panel->Find<Image>("ProgressBar/Fill").Fill() * 38));
    return false;
  }));

  // Only neighbours that are equal are merged, so a text that came back later would still show up
  // twice.
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  shares.erase(std::unique(shares.begin(), shares.end()), shares.end());
  EXPECT_THAT(texts, ElementsAre("", "初始化", "检查版本", "下载清单文件", "加载配置中..."));
  // A frame loads several tables, so the bar is not seen at every step.
  EXPECT_TRUE(std::ranges::is_sorted(shares));
  EXPECT_THAT(shares, testing::IsSupersetOf({0, 32}));
  EXPECT_EQ(shares.back(), 35);
  EXPECT_EQ(UI().GetCurGroup(E_UI_Layer::Top).ChildCount(), 0);
}

TEST_F(StartUpTest, TheSettingsChooseThePlatformAndTheStoredVolumesApply) {
  options.settings.platform = "Vivo";
  options.prefs = {{"Cache_BgMusicValue", 0.25f}};
  Launch().Wait(1);
  EXPECT_EQ(Global::Instance().m_UserID, Device::UniqueId());
  // No volume is stored for the effects, so they stay at full, while the music takes the stored
  // quarter.
  EXPECT_EQ(Global::Instance().m_SoundValue, 1);
  EXPECT_TRUE(MusicManager::Instance().Music().Playing());
  EXPECT_EQ(MusicManager::Instance().Music().Volume(), 0.25f);
}

TEST_F(StartUpTest, AContentServerThatFailsLeavesTheLoadingPanelUpWithTheReason) {
  const LoopbackServer server([](const auto&) { return LoopbackServer::Answer{503}; });
  options.settings.play_mode = "host";
  options.settings.content_host = server.Url();
  game.emplace(options);
  ASSERT_TRUE(game->WaitUntil([&] { return game->SeesText("检查版本失败", kState); }));
  // Half a minute later the reason must still be there.
  game->Wait(30);
  EXPECT_THAT(game->TextOf(kState), testing::HasSubstr("503"));
  EXPECT_THAT(Overflowing(), ElementsAre());
}

TEST_F(StartUpTest, ATableThatCannotBeReadStopsTheStartWithItsName) {
  const TempFolder tables;
  // The text breaks off inside a string, so the file exists but cannot be parsed.
  std::ofstream(tables / "Goods.json") << R"([{"Id": 10101, "Goods_Name": "苹)";
  options.tablesFolder = tables.Path();
  game.emplace(options);
  ASSERT_TRUE(game->WaitUntil([&] { return game->SeesText("配置表读取失败", kState); }));
  game->Wait(5);
  EXPECT_EQ(game->TextOf(kState), "配置表读取失败：Goods.json");
  EXPECT_FALSE(game->Sees("Panel_Shop"));
  const auto errors = log.TakeErrors();
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_THAT(errors[0], testing::StartsWith("Goods.json解析失败"));
}

}  // namespace
}  // namespace market
