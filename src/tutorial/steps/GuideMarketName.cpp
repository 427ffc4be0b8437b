/*
 * Offers a random name, follows the verdict on what is typed, and ends the step when OK finds a
 * name that is neither blank nor refused. The list of names is requested in InitGuide and may
 * arrive after OnEnter, in which case the load callback makes the suggestion.
 */
#include "tutorial/steps/GuideMarketName.h"

#include "engine/core/Random.h"
#include "engine/text/TextField.h"
#include "engine/ui/Input.h"
#include "model/config/JsonManager.h"
#include "model/flow/GameManager.h"
#include "model/player/PlayerDataManager.h"
#include "platform/SDKManager.h"
#include "tutorial/GuideScreens.h"

namespace market {

REGISTER_COMPONENT(GuideMarketName);

void GuideMarketName::InitGuide() {
  _field = &Find<TextField>("InputField_MarketName");
  SDKManager::Instance().SetKeyboard(*_field, Guard(&GuideMarketName::OnChagedAndCheckMarketName));
  Bind("Button_Random", &GuideMarketName::OnClickRandomButton);
  Bind("Button_OK", &GuideMarketName::OnClickOKButton);
  SetShown("UITip", false);

  JsonManager::LoadOnDemand<SupermarketName>(*this, [this](const std::vector<SupermarketName>& rows) {
    for (const SupermarketName& row : rows) _marketNames.push_back(row.Name);
    // A field with text in it is left alone, so names that arrive late do not overwrite what the
    // player is typing.
    if (Running() && _field->GetText().empty()) SuggestName();
  });
}

void GuideMarketName::OnEnter() {
  GuideScreens::CloseCheckstand();
  SuggestName();
}

void GuideMarketName::Update() {
  if (Input::Get().PointerWentDown()) SetShown("Hand", false);
}

void GuideMarketName::SuggestName() {
  if (!_marketNames.empty()) _field->SetText(Random::Pick(_marketNames));
  // Drops the verdict on the previous text; a refusal left standing would keep OK from accepting
  // the suggestion.
  _checkResult = true;
  SetShown("Text_ErrorTip", false);
}

void GuideMarketName::OnChagedAndCheckMarketName(bool result, const std::string& content) {
  // Empty text leaves verdict and error tip as they were; OnClickOKButton deals with blank names.
  if (content.empty()) return;
  _checkResult = result;
  SetShown("Text_ErrorTip", !result);
}

void GuideMarketName::OnClickOKButton() {
  const std::string name(Trim(_field->GetText()));
  if (name.empty()) {
    SetShown("UITip", true);
    // Restarts the second: after presses at 0 and 0.8, the tip goes at 1.8 and not at 1.
    _hideTip.Stop();
    _hideTip = After(1, &GuideMarketName::DelayHideTip);
  } else if (_checkResult) {
    // The name is stored and the initial guide closed before OnExit reports the step as over. A
    // refused name reaches neither branch, so the step stays open.
    PlayerDataManager::Instance().SetMarketName(name);
    GameManager::Instance().OverInitialGuide();
    OnExit();
  }
}

}  // namespace market
