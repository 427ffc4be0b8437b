/*
 * Lets the player try out points on a copy of the saved progress. AddPoint changes the copy at
 * once and sends the bar after it; the level text follows when the bar reports a level through
 * LevelUpEvent. InitRow must come first, since the other methods read the copy.
 */
#include "settlement/points/AllocationRow.h"

#include "engine/core/Strings.h"
#include "engine/motion/Animator.h"
#include "settlement/points/UpgradeProgress.h"

namespace market {

// Indexed by goodType - 1, so types 1 to 5 are valid and at() throws for others.
constexpr std::array kShelfNames{"普通", "普通", "普通", "保鲜", "冷冻"};

void AllocationRow::InitUI() {
  _bar = &InitView<UpgradeProgress>("UpgradeProgress_Exp");
  _bar->LevelUpEvent = [this](int level) {
    OnLevel(level);
    Find<Animator>("").PlayState("LevelUp");
    Invoke(LevelUpEvent);
  };
  Bind("Button_Add", [this] { Invoke(OnClickAdd); });
}

void AllocationRow::InitRow(UpgradeData saved, bool unlocked, int unlockLevel, int goodType) {
  _preview = std::move(saved);
  _unlocked = unlocked;
  _bar->InitProgress(_preview->CurrentLevel, _preview->Progress());
  _bar->SetActive(unlocked);
  SetShown("Button_Add", TakesPoints());
  SetShown("Image_Lock", !unlocked);
  SetText("Image_Lock/Text_Lock", Format("好评等级<size=30><color=#6bffa9>{0}级</color></size>解锁", unlockLevel));
  SetText("Text_GoodLocation", Format("{0}货柜商品", kShelfNames.at(goodType - 1)));
  OnLevel(_preview->CurrentLevel);
}

void AllocationRow::AddPoint(float exp) {
  ++_preview->UpgradePoint;
  _preview->AddExp(exp);
  // The button goes as soon as the copy reaches its top level, without waiting for the bar.
  SetShown("Button_Add", TakesPoints());
  Find<Animator>("").PlayState("Point");
  _bar->To(_preview->CurrentLevel, _preview->Progress(), _preview->MaxLevel);
}

void AllocationRow::OnLevel(int level) {
  SetShown("Image_LvUp", _preview->LevelledUp());
  ShowLevel(_preview->MaxLevel ? "满级" : Format("{0}级", level));
}

}  // namespace market
