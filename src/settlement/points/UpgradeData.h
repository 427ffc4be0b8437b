// What a dealer or a goods type would come to with the points placed on it so far. The model is not touched.
#pragma once

#include <functional>

namespace market {

class UpgradeData {
 public:
  // The experience from `level` to the next; 0 or less at the top.
  using GetUpgradeExpFunc = std::function<int(int id, int level)>;

  UpgradeData(int id, int level, float exp, GetUpgradeExpFunc getUpgradeExp);

  // Does nothing at the top level.
  void AddExp(float exp);
  bool LevelledUp() const { return CurrentLevel > _savedLevel; }
  // How full the bar is.
  float Progress() const { return MaxLevel ? 1 : CurrentExp / UpgradeExp; }

  int Id;
  int UpgradePoint = 0;
  float AddTotalExp = 0;
  int CurrentLevel = 0;
  float CurrentExp = 0;
  float UpgradeExp = 0;
  bool MaxLevel = false;

 private:
  void Preview();

  int _savedLevel;
  float _savedExp;
  GetUpgradeExpFunc _getUpgradeExp;
};

}  // namespace market
