// The step in which the player names the supermarket. It ends the first-run tutorial.
#pragma once

#include <string>
#include <vector>

#include "tutorial/steps/GuideBase.h"

namespace market {

class TextField;

class GuideMarketName : public GuideBase {
 public:
  void InitGuide() override;

 private:
  void OnEnter() override;
  void Update() override;

  void SuggestName();
  void OnClickRandomButton() { SuggestName(); }
  void OnChagedAndCheckMarketName(bool result, const std::string& content);
  void OnClickOKButton();
  void DelayHideTip() { SetShown("UITip", false); }

  TextField* _field = nullptr;
  std::vector<std::string> _marketNames;
  Job _hideTip;
  bool _checkResult = true;  // the platform's verdict on the name
};

}  // namespace market
