// Says how many staff of one kind work and how fast, and lets an icon rise whenever one of them acts.
// Its template is "Others/Widget/StaffWidget"; an owner sets it up with InitView<StaffWidget>(path).
#pragma once

#include "framework/pool/EffectPool.h"
#include "framework/ui/UIBase.h"

namespace market {

class StaffWidget : public UIBase {
 public:
  void InitUI() override;

  // Only while somebody of this kind is hired.
  void Show();
  void Hide() { SetActive(false); }

 private:
  void Configure(const Attributes& attributes) override;

  void UpdateStaffCount(int type, int count);
  void UpdateStaffEfficiency(int type, int efficiency);
  void StaffAction(int type);

  int _type = 1;
  Vec2 _minPos, _maxPos;  // where an icon starts
  EffectPool _pool;
};

}  // namespace market
