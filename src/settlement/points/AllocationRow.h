// One row that points can be placed on: its preview, its bar, its button, or its lock.
#pragma once

#include "framework/ui/UIBase.h"
#include "settlement/points/UpgradeData.h"

namespace market {

class UpgradeProgress;

class AllocationRow : public UIBase {
 public:
  void InitUI() override;

  const UpgradeData& Preview() const { return *_preview; }
  bool TakesPoints() const { return _unlocked && !_preview->MaxLevel; }
  void AddPoint(float exp);
  void SetAddState(bool add) { Find<Button>("Button_Add").SetInteractable(add); }

  Action OnClickAdd;
  // The bar has reached a new level.
  Action LevelUpEvent;

 protected:
  // `goodType` is the GoodType1 whose shelves the row names.
  void InitRow(UpgradeData saved, bool unlocked, int unlockLevel, int goodType);
  // At a fill, and whenever the bar reaches a level.
  virtual void ShowLevel(std::string_view levelText) = 0;

 private:
  void OnLevel(int level);

  std::optional<UpgradeData> _preview;
  UpgradeProgress* _bar = nullptr;
  bool _unlocked = false;
};

}  // namespace market
