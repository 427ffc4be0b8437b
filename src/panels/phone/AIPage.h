// The assistant's app: ten features to buy, each with a sheet that explains it and switches it on and off.
#pragma once

#include "panels/phone/PhonePage.h"

namespace market {

class AIPage : public PhonePage {
 public:
  // The name that a feature's button, marks, icon and picture carry; ids count from 1.
  static std::string_view FeatureName(int id);

  void InitUI() override;
  void Show() override;

 private:
  void UpdateAIState();
  void ShowAIInfo(int id);
  void UpdateInfoButtons();
  void OnClickOpenAIButton();
  void Use(bool use);

  Node* _infoPage = nullptr;
  int _currentId = 1;
};

}  // namespace market
