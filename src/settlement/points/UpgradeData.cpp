#include "settlement/points/UpgradeData.h"

namespace market {

UpgradeData::UpgradeData(int id, int level, float exp, GetUpgradeExpFunc getUpgradeExp)
    : Id(id), _savedLevel(level), _savedExp(exp), _getUpgradeExp(std::move(getUpgradeExp)) {
  Preview();
}

void UpgradeData::AddExp(float exp) {
  if (MaxLevel) return;
  AddTotalExp += exp;
  Preview();
}

// From the saved figures and the total, as the model will work it out: adding point by point rounds differently, and
// could promise a level that is then not given.
void UpgradeData::Preview() {
  CurrentExp = _savedExp + AddTotalExp;
  for (CurrentLevel = _savedLevel;; ++CurrentLevel) {
    UpgradeExp = static_cast<float>(_getUpgradeExp(Id, CurrentLevel));
    MaxLevel = UpgradeExp <= 0;
    if (MaxLevel || CurrentExp < UpgradeExp) return;
    CurrentExp -= UpgradeExp;
  }
}

}  // namespace market
