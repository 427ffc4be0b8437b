/*
 * Lists the assistant's features and runs the sheet on which one is bought or switched. A tap on a
 * feature stores its id in _currentId, and the sheet's buttons then act on that id, so ShowAIInfo
 * has to run before them. ShopManager holds what is open and in use; the page keeps no copy and
 * redraws from there after each change.
 */
#include "panels/phone/AIPage.h"

#include <array>

#include "engine/motion/Animator.h"
#include "framework/events/Events.h"
#include "framework/util/Util.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "tutorial/GuideManager.h"

namespace market {

namespace {

// By id, from 1. A feature's button, marks, icon and picture are named after it.
constexpr std::array<std::string_view, 10> kFeatures{
    "ShowGoodsCount",
    "ShowGoodsProportion",
    "ShowZoneProportion",
    "ShowGoodsShelfProportion",
    "ShowPurchaseListGoodInWarehouse",
    "ShowPurchaseListGoodInShelf",
    "AutoPayCreditCard",
    "AutoPayWatch",
    "AutoPayPhone",
    "AutoPayCash",
};

}  // namespace

// Id 1 is index 0. An id outside 1 to 10 throws, because at() checks the index.
std::string_view AIPage::FeatureName(int id) { return kFeatures.at(id - 1); }

namespace {

// Fills "{0}" with the feature's name.
std::string Named(std::string_view pattern, int id) { return Format(pattern, AIPage::FeatureName(id)); }

const AiFunction& Feature(int id) { return Tables().Require<AiFunction>(id); }

}  // namespace

void AIPage::InitUI() {
  _infoPage = &Find("Image_InfoPage");
  for (int id = 1; id <= std::ssize(kFeatures); ++id) {
    SetText(Named("Button_{0}/Text_Name", id), Feature(id).Ai_Name);
    SetText(Named("Button_{0}/Price/Text", id), Util::FormatNumber(Feature(id).Ai_Gold, 2));
    Bind(Named("Button_{0}", id), [this, id] {
      ShowAIInfo(id);
      // ShowGoodsCount has the one feature button that is registered with the guides below, so its
      // tap alone raises the event.
      if (id == AIFeature::ShowGoodsCount) Raise(Events::HighLightClick);
    });
  }
  Bind("Image_InfoPage/Button_Back", [this] { SlideOut(*_infoPage); });
  Bind("Image_InfoPage/Button_UseAI", [this] { Use(true); });
  Bind("Image_InfoPage/Button_NonuseAI", [this] { Use(false); });
  Button& buy = Bind("Image_InfoPage/Button_OpenAI", &AIPage::OnClickOpenAIButton);

  Guides().RegisterGuide({GuideIds::kAiFeature}, Find(Named("Button_{0}", AIFeature::ShowGoodsCount)));
  Guides().RegisterGuide({GuideIds::kAiBuy}, buy);
}

void AIPage::Show() {
  // The sheet may still be lying open from the last visit, so the page starts again from the list.
  PutAway(*_infoPage);
  UpdateAIState();
}

void AIPage::UpdateAIState() {
  for (int id = 1; id <= std::ssize(kFeatures); ++id) {
    const bool open = ShopManager::Instance().GetAIOpenState(id);
    const bool affordable = PlayerDataManager::Instance().JudgeMoney(Feature(id).Ai_Gold);
    SetShown(Named("Button_{0}/Image_{0}Open", id), open);
    // The red mark means that the feature can be bought now: it goes out once the feature is open
    // or the coins no longer suffice.
    SetShown(Named("Button_{0}/Image_{0}Red", id), !open && affordable);
    SetShown(Named("Button_{0}/Price", id), !open);
  }
}

void AIPage::ShowAIInfo(int id) {
  _currentId = id;
  const AiFunction& feature = Feature(id);
  SetSprite("Image_InfoPage/Image_ShowAIIcon", Named("Phone/{0}", id));
  SetSprite("Image_InfoPage/Image_AIInfoSp", Named("PhoneFeature/About{0}", id));
  SetText("Image_InfoPage/Text_AIName", feature.Ai_Name);
  SetText("Image_InfoPage/Text_AIDesc", feature.Ai_Des);
  SetText("Image_InfoPage/Image_OpenNeed/Text_OpenNeed", Util::FormatNumber(feature.Ai_Gold, 2));
  UpdateInfoButtons();
  // The guide waits until the sheet has arrived, since the button it points at moves along with
  // the sheet.
  SlideIn(*_infoPage, [] { Guides().TriggerGuide(GuideIds::kAiBuy); });
}

// Before the purchase the sheet shows the buy button and the price. Afterwards it shows the mark
// of an open feature and one of the two switches, whichever would change the present state.
void AIPage::UpdateInfoButtons() {
  const bool open = ShopManager::Instance().GetAIOpenState(_currentId);
  const bool inUse = ShopManager::Instance().GetAIUseState(_currentId);
  SetShown("Image_InfoPage/Image_OpenAI", open);
  SetShown("Image_InfoPage/Button_OpenAI", !open);
  SetShown("Image_InfoPage/Image_OpenNeed", !open);
  SetShown("Image_InfoPage/Button_UseAI", open && !inUse);
  SetShown("Image_InfoPage/Button_NonuseAI", open && inUse);
}

void AIPage::OnClickOpenAIButton() {
  // Pay has already told the player about the missing coins, so nothing more happens here.
  if (!Pay(static_cast<float>(Feature(_currentId).Ai_Gold))) return;
  Raise(Events::HighLightClick);
  // Has to come before Use, which redraws list and sheet from the open state. A purchase also
  // switches the feature on.
  ShopManager::Instance().OpenAI(_currentId);
  Use(true);
  _infoPage->Get<Animator>()->PlayState("Bought");
  Raise(Events::Event_UpdatePlayerData);
}

void AIPage::Use(bool use) {
  ShopManager::Instance().UseAI(_currentId, use);
  // Redraws all the features, not just this one: a purchase leaves fewer coins, so other red marks
  // may have to go.
  UpdateAIState();
  UpdateInfoButtons();
  Raise(Events::UpdateShelf);
}

}  // namespace market
