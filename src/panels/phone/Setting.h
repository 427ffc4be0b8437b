// The settings app: music and sound, the user's id, the version, and for game masters a developer page.
#pragma once

#include <optional>

#include "panels/phone/PhonePage.h"

namespace market {

class Setting : public PhonePage {
 public:
  void InitUI() override;
  void Show() override;

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("openIdList", _openIdList); }
  void InitDeveloperPage();
  void UpdateButtonState();

  // Answers the new volume: 0 or 1.
  float SwitchVolume(float& volume, std::string_view key);
  void SetDeveloper(bool developer);
  void OnClickOpenIdButton();
  void OnClickVersionButton();

  std::vector<std::string> _openIdList;  // the users who see the delete-all button
  int _versionClickCount = 0;
  std::optional<double> _recordTime;
};

}  // namespace market
