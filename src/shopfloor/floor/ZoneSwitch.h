// The tabs of the three shelf zones and of the checkstand.
#pragma once

#include "framework/ui/UIBase.h"

namespace market {

class ZoneSwitch : public UIBase {
 public:
  static constexpr int kCheckstand = 0;

  std::function<void(int zoneId)> OnSwitchZone;

  void InitUI() override;
  // Listens from one to the other.
  void OnShow();
  void OnHide();

  // As a tap does, without the sound. Selecting the selected tab does nothing.
  void SetSelect(int id);
  // Only the look, and the tutorial is told.
  void SetShow(int id);
  void SetRaycaster(bool state);

  Node& Tab(int id) const;

 private:
  void RegisterGuides();
  void DrawSelection(int id);
  void UpdateShelf();
  void UpdateZoneSwitchBeSettleCount();
  void UpdateNewLable(const std::vector<int>& zoneList);

  int _curZoneId = -1;
};

}  // namespace market
