// Scrolls the shelves sideways and switches between the three zones, which stand one behind the other.
//
// A zone has five positions: two units, the aisle, two units. The zones behind it, the floor shadows and the room move
// along with it, each at its own rate.
#pragma once

#include <array>

#include "engine/ui/Pointer.h"
#include "framework/ui/UIBase.h"

namespace market {

class GoodsShelfCtrl : public UIBase, public DragHandler {
 public:
  static constexpr int kZoneCount = 3, kPositionCount = 5, kAisle = 2;

  void InitUI() override;

  // The position carries over, as far as the new zone reaches.
  void SwitchZone(int zoneId);
  // Scrolls there with input blocked, then calls back.
  void ShowGoodsShelf(int index, Action callback = {});
  // One unit to the left (-1) or right (1), past the aisle.
  void ToNextGoodsShelf(int dir);
  // The tutorial's sweep along zone 1, from its right end to its left.
  void GoodsShelfGuide(Action callback);

  // The unit in the middle of the screen; nothing in the aisle.
  Node* GetGoodsShelf() const { return _showIndex == kAisle ? nullptr : &ShownZone().Child(_showIndex); }
  // The unit that ToNextGoodsShelf leads to; nothing at the end of the zone.
  Node* GetNextGoodsShelf(int dir) const;
  // Not while the tutorial runs.
  static bool CanDrag();

 private:
  // How a zone looks from the one that is shown. Its sideways moves are scaled as it is.
  struct Pose {
    Vec2 scale{1, 1};
    float y = 0;
  };

  void Configure(const Attributes& attributes) override { attributes.Read("background", _backgroundPath); }
  void OnBeginDrag(PointerEvent& event) override;
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override;

  void OverDrag(float distance);
  void AdsorbGoodsShelf();
  void SnapToShown();
  void OnShelvesChanged();
  void CulBorderIndex();

  Node& ShownZone() const { return *_zones[_shownZone]; }
  int NextIndex(int dir) const { return _showIndex + dir == kAisle ? kAisle + dir : _showIndex + dir; }
  Pose PoseOf(int zone) const;
  void PlaceZones();
  // The layers that move with the zone shown, itself included, each with its rate.
  std::vector<std::pair<Node*, float>> Layers() const;
  Tween ScrollTo(int index, float seconds) const;

  std::string _backgroundPath;
  Node* shopBg = nullptr;
  Node* _zoneShadow = nullptr;
  std::array<Node*, kZoneCount> _zones{};
  std::array<float, kPositionCount> targetX{};  // the zone's x that centres each position
  float _rangeWidth = 0, _rateOfBg = 0;

  int _shownZone = 0;  // an index, one less than the id
  int _showIndex = kAisle, _leftIndex = kAisle, _rightIndex = kAisle;
  bool _edgeHint = false;  // the tip has been shown during this drag
  Job _release, _scroll, _snap;
};

}  // namespace market
