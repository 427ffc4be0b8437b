/*
 * Applies the player's settings and the game master's tools, and saves the switches as they
 * change. Global holds the current values, the preferences keep them for the next start, and
 * UpdateButtonState redraws the buttons from Global after each change. The handlers of the
 * developer page are wrapped in ForGameMaster. Two flags are at work: m_GM decides who may use the
 * tools, while m_Developer is what the taps on the version switch on.
 */
#include "panels/phone/Setting.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "framework/audio/MusicManager.h"
#include "framework/events/Events.h"
#include "framework/save/PlayerPrefsEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "framework/util/Global.h"
#include "model/goals/PKManager.h"
#include "model/player/PlayerDataManager.h"
#include "online/panels/Panel_Privacy.h"
#include "platform/SDKManager.h"

namespace market {

REGISTER_COMPONENT(Setting);

namespace {

constexpr char kMusic[] = "ButtonList/Image_Music/Button_Music";
constexpr char kSound[] = "ButtonList/Image_Sound/Button_Sound";
constexpr char kFreeAd[] = "Image_Developer/ButtonList/Image_FreeAd/Button_FreeAd";

// So many quick taps after the first, on the version, switch the developer flag on.
constexpr int kVersionTargetCount = 6;
constexpr double kQuickTapSeconds = 0.5;

constexpr int kGiftExp = 100;
constexpr double kGiftMoney = 100000;

void ShowPrivacyPolicy() {
  UI().ShowPanelInRes<Panel_Privacy>([](Panel_Privacy& panel) { panel.SetScene(false); });
}

template <class F>
Action ForGameMaster(F action) {
  // The flag is read at each tap, not when the button is bound, so a change of m_GM takes effect
  // without binding again.
  return [action] {
    if (Global::Instance().m_GM) action();
  };
}

}  // namespace

void Setting::InitUI() {
  Bind(kMusic, [this] {
    // SwitchVolume changes and saves the value, and its answer is passed on so that the music that
    // is playing follows at once.
    MusicManager::Instance().ChangeBGValue(
        SwitchVolume(Global::Instance().m_BGMusicVuale, PrefKeys::Cache_BgMusicValue));
  });
  Bind(kSound, [this] {
    MusicManager::Instance().ChangeSoundValue(
        SwitchVolume(Global::Instance().m_SoundValue, PrefKeys::Cache_SoundValue));
  });
  Bind("ButtonList/Button_OpenId", &Setting::OnClickOpenIdButton);
  Bind("ButtonList/Button_DeleteAll", [] {});  // it only clicks
  Bind("ButtonList/Button_Privacy", ShowPrivacyPolicy).SetActive(false);
  // Bound without a sound of its own, since OnClickVersionButton plays the click; other users hear
  // nothing.
  BindSilent("Text_Version", ForGameMaster([this] { OnClickVersionButton(); }));
  InitDeveloperPage();
}

void Setting::InitDeveloperPage() {
  Node& page = Find("Image_Developer");
  Bind("ButtonList/Button_Developer", ForGameMaster([this, &page] { SlideIn(page); }));
  // Leaves at once, without a slide, and without asking for m_GM, so the way back stays open to
  // everyone.
  Bind("Image_Developer/Button_BackSetting", [this, &page] { PutAway(page); });

  const Action leaveDeveloperMode = [this] { SetDeveloper(false); };
  const Action switchFreeAd = [this] {
    // A reference, so that the switch changes the global flag itself and not a copy.
    bool& freeAd = Global::Instance().m_FreeAd;
    freeAd = !freeAd;
    PlayerPrefsEx::SetBool(PrefKeys::Cache_GmFreeAd, freeAd);
    UpdateButtonState();
  };
  const Action addLevel = [] {
    // The event has the displays follow the new experience.
    PlayerDataManager::Instance().AddExp(kGiftExp);
    Raise(Events::Event_UpdatePlayerData);
  };
  const Action addMoney = [] { PlayerDataManager::Instance().AddMoneyByActivity(kGiftMoney); };
  const Action meetLastRival = [] {
    // Puts the player at the last rival's id and saves, whatever id was reached before.
    PKManager::Instance().Data().Id = PKManager::kRivalCount;
    PKManager::Instance().SaveData();
  };
  Bind("Image_Developer/ButtonList/Image_CloseDeveloper/Button_CloseDeveloper", ForGameMaster(leaveDeveloperMode));
  Bind(kFreeAd, ForGameMaster(switchFreeAd));
  BindSilent("Image_Developer/ButtonList/Button_AddLevel", ForGameMaster(addLevel));
  BindSilent("Image_Developer/ButtonList/Button_AddMoney", ForGameMaster(addMoney));
  BindSilent("Image_Developer/ButtonList/Button_PK", ForGameMaster(meetLastRival));
}

void Setting::Show() {
  Global& global = Global::Instance();
  // The saved value wins over the one in memory each time the page opens, so a switch that isn't
  // saved would be lost here.
  global.m_FreeAd = PlayerPrefsEx::GetBool(PrefKeys::Cache_GmFreeAd);
  UpdateButtonState();
  PutAway(Find("Image_Developer"));
  SetText("ButtonList/Button_OpenId/Text_OpenId", "ID:" + global.m_UserID);
  SetShown("ButtonList/Button_DeleteAll", std::ranges::count(_openIdList, global.m_UserID) > 0);
}

void Setting::UpdateButtonState() {
  const Global& global = Global::Instance();
  Find<ButtonSelect>(kMusic).SetSelect(global.m_BGMusicVuale > 0);
  Find<ButtonSelect>(kSound).SetSelect(global.m_SoundValue > 0);
  Find<ButtonSelect>(kFreeAd).SetSelect(global.m_FreeAd);
  // Hides the way in for other users; the handlers check the flag again on their own.
  SetShown("ButtonList/Button_Developer", global.m_GM);
  SetText("Text_Version", "ver:" + SDKManager::Instance().GetVersion());
}

float Setting::SwitchVolume(float& volume, std::string_view key) {
  // Any volume above 0 counts as on: 0.4 becomes 0, and 0 becomes 1, so a level in between isn't
  // restored.
  volume = volume > 0 ? 0 : 1;
  Prefs::SetFloat(key, volume);
  UpdateButtonState();
  return volume;
}

void Setting::SetDeveloper(bool developer) {
  // Leaves m_GM alone, so leaving developer mode doesn't hide the developer button.
  Global::Instance().m_Developer = developer;
  PlayerPrefsEx::SetBool(PrefKeys::Cache_DeveloperMode, developer);
  UpdateButtonState();
}

void Setting::OnClickOpenIdButton() {
  SDKManager::Instance().SetClipboardData(Global::Instance().m_UserID, [](bool copied, const std::string&) {
    if (copied) ShowTip("复制成功！");
  });
}

void Setting::OnClickVersionButton() {
  PlayClick();
  // The first tap has no time to compare with and sets the count to 0. Six more, each less than
  // half a second after the one before, bring it to 6, so seven taps are needed in all. A slower
  // tap counts as a new first one.
  const bool quick = _recordTime && Clock::Now() - *_recordTime < kQuickTapSeconds;
  _versionClickCount = quick ? _versionClickCount + 1 : 0;
  // Measured from tap to tap, so the whole series may take longer than half a second.
  _recordTime = Clock::Now();
  if (_versionClickCount >= kVersionTargetCount) SetDeveloper(true);
}

}  // namespace market
