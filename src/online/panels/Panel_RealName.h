// The form for the legal name and identity number. Only the server's consent takes it away.
#pragma once

#include "framework/ui/UIBasePanel.h"

namespace market {

class Panel_RealName : public UIBasePanel {
 public:
  void InitUI() override;

 private:
  void Follow(std::string_view fieldPath, std::string& value);
  void OnClickOKButton();

  // These go to the game server and nowhere else: never to the log or the store.
  std::string _realName, _id;
};

}  // namespace market
