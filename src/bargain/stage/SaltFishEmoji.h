// The bobbing thought bubble beside the customer's head. A callback runs once it has faded in.
#pragma once

#include "bargain/BargainView.h"

namespace market {

class SaltFishEmoji : public BargainView {
 public:
  void ShowFirstEmoji(Action callback) { Show(_first, node().Opacity(), std::move(callback)); }
  void ShowDickerEmoji(Action callback) { Show(_dicker, 0, std::move(callback)); }
  void ShowSuccessEmoji(Action callback) { Show(_success, 0, std::move(callback)); }
  void ShowFailEmoji(Action callback) { Show(_fail, 0, std::move(callback)); }
  void HideEmoji();

 private:
  void Configure(const Attributes& attributes) override;
  void OnEnable() override;
  void OnDisable() override;
  void Show(const std::vector<SpritePtr>& pictures, float fromOpacity, Action callback);

  std::vector<SpritePtr> _first, _dicker, _success, _fail;
  Job _bob;
  float _startY = 0;
};

}  // namespace market
