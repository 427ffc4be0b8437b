/*
 * Copies both fields into members when the keyboard reports a text, and OK hands them to
 * HttpManager::Auth.
 */
#include "online/panels/Panel_RealName.h"

#include "engine/text/TextField.h"
#include "online/HttpManager.h"
#include "platform/SDKManager.h"

namespace market {

REGISTER_BUILT_IN_PANEL(Panel_RealName);

void Panel_RealName::InitUI() {
  Follow("Content/InputField_Name", _realName);
  Follow("Content/InputField_ID", _id);
  Bind("Content/Button_OK", &Panel_RealName::OnClickOKButton);
}

void Panel_RealName::Follow(std::string_view fieldPath, std::string& value) {
  // The callback keeps a reference to `value`, so it has to be a member of the panel, not a local.
  SDKManager::Instance().SetKeyboard(Find<TextField>(fieldPath),
                                     Guard([&value](bool, const std::string& text) { value = text; }));
}

void Panel_RealName::OnClickOKButton() {
  if (_realName.empty() || _id.empty()) return ShowTip("请填写姓名和身份证号");
  HttpManager::Instance().Auth(_id, _realName);
}

}  // namespace market
