/*
 * Moves the shelves sideways, by finger or by itself, and changes between zones in depth.
 * CulBorderIndex derives the resting offsets and the reachable range from the zone shown, and
 * PoseOf derives how each zone looks from there. Layers turns that into a rate for each layer,
 * which both dragging and ScrollTo use, so that they stay in perspective. _showIndex is the
 * position to rest at, and gestures end in SnapToShown, which scrolls to it and raises
 * UpdateShelf.
 */
#include "shopfloor/shelves/GoodsShelfCtrl.h"

#include "framework/ui/UIManager.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

// Zone 2 as seen from zone 1, and zone 3 as seen from zone 2.
constexpr std::array<Vec2, 2> kScaleRatios{{{0.92f, 0.92f}, {0.92f, 0.82f}}};
constexpr std::array<float, 2> kOffsetsY{10, 0};

constexpr float kBackgroundSlack = 20;
constexpr float kSwipeDistance = 50;
constexpr float kReleaseDelay = 0.1f, kSnapTime = 0.35f, kScrollTime = 0.55f, kSweepTime = 2;

}  // namespace

REGISTER_COMPONENT(GoodsShelfCtrl);

void GoodsShelfCtrl::InitUI() {
  for (int zone = 0; zone < kZoneCount; ++zone) _zones[zone] = &Find(Format("Zone{0}", zone + 1));
  _zoneShadow = &Find("ZoneShadow");
  shopBg = &Find(_backgroundPath);
  // The distance the background can travel before its edge would show, less the slack.
  _rangeWidth = shopBg->Size().x - node().Size().x - kBackgroundSlack;
  PlaceZones();
  CulBorderIndex();
  Listen(Events::ReInitGoodsShelf, &GoodsShelfCtrl::OnShelvesChanged);
}

// The unit on view may be gone, as it is when the training shop gives way to the real one.
void GoodsShelfCtrl::OnShelvesChanged() {
  // The clamp moves the index only if its position has fallen out of range; otherwise the view is
  // left undisturbed.
  const int before = _showIndex;
  CulBorderIndex();
  if (_showIndex != before) SnapToShown();
}

bool GoodsShelfCtrl::CanDrag() { return !Guides().IsInitialGuide && !Guides().IsFirstGuide && !Guides().IsSecondGuide; }

void GoodsShelfCtrl::CulBorderIndex() {
  // Both ends start at the aisle, so the range contains it even when no unit is active.
  _leftIndex = _rightIndex = kAisle;
  for (int i = 0; i < kPositionCount; ++i) {
    const Node& position = ShownZone().Child(i);
    // Offsets are stored for inactive positions too, as other methods use the first and last
    // whatever is active. A unit at x = -800 is centred by moving the zone to 800, so the values
    // fall from left to right.
    targetX[i] = -position.Position().x;
    if (!position.Active()) continue;
    _leftIndex = std::min(_leftIndex, i);
    _rightIndex = std::max(_rightIndex, i);
  }
  // Scales the background so that the zone's outermost position meets half its travel. With a
  // range of 400 and a first offset of 1000, the rate is 0.2. The first position must not lie at x
  // = 0.
  _rateOfBg = std::abs(_rangeWidth * 0.5f / targetX[0]);
  _showIndex = std::clamp(_showIndex, _leftIndex, _rightIndex);
}

// ---- Perspective

GoodsShelfCtrl::Pose GoodsShelfCtrl::PoseOf(int zone) const {
  // The steps accumulate. Seen from the first zone, the third has scale 0.92 * 0.92 = 0.8464
  // across, 0.92 * 0.82 = 0.7544 down, and y = 10. A zone one step in front gets 1 / 0.92, about
  // 1.087, both ways and keeps y = 0.
  Pose pose;
  for (int step = _shownZone; step < zone; ++step) pose = {pose.scale * kScaleRatios[step], pose.y + kOffsetsY[step]};
  // A zone that the player has walked past grows evenly as it fades.
  for (int step = zone; step < _shownZone; ++step) pose.scale = pose.scale / kScaleRatios[step].x;
  return pose;
}

void GoodsShelfCtrl::PlaceZones() {
  for (int zone = 0; zone < kZoneCount; ++zone) {
    const Pose pose = PoseOf(zone);
    _zones[zone]->SetScale(pose.scale);
    _zones[zone]->SetY(pose.y);
    _zones[zone]->SetTakesInput(zone == _shownZone);
  }
}

std::vector<std::pair<Node*, float>> GoodsShelfCtrl::Layers() const {
  std::vector<std::pair<Node*, float>> layers{{shopBg, _rateOfBg}, {_zoneShadow, 1.0f}};
  // The horizontal scale doubles as the rate: a zone drawn at 0.92 moves 92 while the shown one
  // moves 100.
  for (int zone = 0; zone < kZoneCount; ++zone) layers.emplace_back(_zones[zone], PoseOf(zone).scale.x);
  return layers;
}

Tween GoodsShelfCtrl::ScrollTo(int index, float seconds) const {
  Tween all = Sequence();
  for (const auto& [layer, rate] : Layers()) all.Insert(0, MoveXTo(*layer, targetX.at(index) * rate, seconds));
  return all;
}

void GoodsShelfCtrl::SwitchZone(int zoneId) {
  // An id out of range keeps the zone and merely settles the view again. For a valid one, offsets
  // and range must be recomputed before ScrollTo reads them.
  if (zoneId >= 1 && zoneId <= kZoneCount) {
    _shownZone = zoneId - 1;
    CulBorderIndex();
  }
  Tween all = ScrollTo(_showIndex, kSnapTime);
  for (int zone = 0; zone < kZoneCount; ++zone) {
    Node& layer = *_zones[zone];
    const Pose pose = PoseOf(zone);
    layer.SetTakesInput(zone == _shownZone);
    // All tweens start at 0 and so run together with the scroll. Zones in front of the shown one
    // fade out, the others fade in.
    all.Insert(0, ScaleTo(layer, pose.scale, kSnapTime))
        .Insert(0, MoveYTo(layer, pose.y, kSnapTime))
        .Insert(0, FadeTo(layer, zone < _shownZone ? 0 : 1, kSnapTime));
  }
  Play(std::move(all));
}

// ---- Dragging

void GoodsShelfCtrl::OnBeginDrag(PointerEvent&) {
  if (!CanDrag()) return;
  // A waiting release or a running snap would pull against the finger.
  _release.Stop();
  _snap.Stop();
}

void GoodsShelfCtrl::OnDrag(PointerEvent& event) {
  if (!CanDrag()) return;
  const float dx = event.delta.x, x = ShownZone().Position().x;
  // Offsets fall to the right, so the left end is the largest x. The test uses the place before
  // the move, so one step may overshoot; the snap on release corrects it.
  if ((dx > 0 && x >= targetX[_leftIndex]) || (dx < 0 && x <= targetX[_rightIndex])) {
    // Shows the tip once per drag; SnapToShown resets the flag.
    if (!std::exchange(_edgeHint, true)) ShowTip("老板，当前货架滑到边缘啦！");
    return;
  }
  for (const auto& [layer, rate] : Layers()) layer->SetX(layer->Position().x + dx * rate);
}

void GoodsShelfCtrl::OnEndDrag(PointerEvent& event) {
  if (!CanDrag()) return;
  // The distance is captured by value, because the event need not outlive this call.
  _release = After(kReleaseDelay, [this, distance = event.position.x - event.pressPosition.x] { OverDrag(distance); });
}

// However far the drag went, it moves one position at most.
void GoodsShelfCtrl::OverDrag(float distance) {
  // From the aisle at 2, a drag of 60 to the right leads to 1. At 50 or less either way the index
  // stays and the view springs back.
  if (distance > kSwipeDistance) _showIndex = std::max(_leftIndex, _showIndex - 1);
  if (distance < -kSwipeDistance) _showIndex = std::min(_rightIndex, _showIndex + 1);
  SnapToShown();
}

void GoodsShelfCtrl::AdsorbGoodsShelf() {
  const auto away = [x = ShownZone().Position().x](float target) { return std::abs(target - x); };
  _showIndex = static_cast<int>(std::ranges::min_element(targetX, {}, away) - targetX.begin());
  SnapToShown();
}

void GoodsShelfCtrl::SnapToShown() {
  _edgeHint = false;
  _snap = Play(ScrollTo(_showIndex, kSnapTime).Then([] { Raise(Events::UpdateShelf); }));
}

// ---- Scrolling by itself

void GoodsShelfCtrl::ShowGoodsShelf(int index, Action callback) {
  // A waiting release would change _showIndex afterwards, so it is dropped. Earlier movements are
  // finished instead, so that the new scroll starts from a place of rest.
  _release.Stop();
  _scroll.Finish();
  _snap.Finish();

  UI().SetRaycaster(false);
  _showIndex = index;
  const auto arrive = [this, callback = std::move(callback)] {
    // The callback runs while input is still blocked. After that the index is taken from where the
    // zone really stands.
    Invoke(callback);
    UI().SetRaycaster(true);
    AdsorbGoodsShelf();
  };
  // When already there, the callback runs before this method returns. An index outside 0 to 4
  // makes at() throw.
  if (ShownZone().Position().x == targetX.at(index)) return arrive();
  _scroll = Play(ScrollTo(index, kScrollTime).Then(arrive));
}

// From 1 a step right leads to 3, skipping the aisle at 2; from 4 it would be 5 and is clamped
// back to 4.
void GoodsShelfCtrl::ToNextGoodsShelf(int dir) { ShowGoodsShelf(std::clamp(NextIndex(dir), _leftIndex, _rightIndex)); }

Node* GoodsShelfCtrl::GetNextGoodsShelf(int dir) const {
  const int index = NextIndex(dir);
  return index >= _leftIndex && index <= _rightIndex ? &ShownZone().Child(index) : nullptr;
}

void GoodsShelfCtrl::GoodsShelfGuide(Action callback) {
  PlaceZones();
  // Every layer jumps to its right-hand offset first, so the sweep starts in perspective.
  // _showIndex is not changed.
  for (const auto& [layer, rate] : Layers()) layer->SetX(targetX.back() * rate);
  Play(ScrollTo(0, kSweepTime).Then(std::move(callback)));
}

}  // namespace market
