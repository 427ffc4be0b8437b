/*
 * Shows a stock level by filling an image, choosing its sprite and moving an optional point, the
 * last two from the fill read back.
 */
#include "shopfloor/shelves/Progress_ItemCount.h"

namespace market {
namespace {

constexpr float kFillPerPicture = 0.3f;
constexpr size_t kPictureCount = 4;

}  // namespace

REGISTER_COMPONENT(Progress_ItemCount);

void Progress_ItemCount::Configure(const Attributes& attributes) {
  attributes.Read("sprites", _sprites);
  if (_sprites.size() < kPictureCount) attributes.Fail("a stock gauge needs four sprites");
}

void Progress_ItemCount::OnCreate() {
  _fill = &Find<Image>("Fill");
  _point = node().TryFind("Point");
}

void Progress_ItemCount::SetProgress(int current, int total) {
  // Zero is handled apart, so a total of 0 with nothing in stock is not divided by.
  SetProgress(current == 0 ? 0.0f : static_cast<float>(current) / static_cast<float>(total));
  PlacePoint();
}

void Progress_ItemCount::SetProgress(float progress) {
  _fill->SetFill(progress);
  // Rounds down: 0.5 / 0.3 picks sprite 1, and a full 1.0 picks 3, the last one needed.
  _fill->SetSprite(_sprites[static_cast<int>(FillAmount() / kFillPerPicture)]);
}

void Progress_ItemCount::PlacePoint() {
  if (!_point) return;
  const Node& bar = _fill->node();
  _point->SetPosition(bar.Position() + Vec2{bar.Size().x * (FillAmount() - 0.5f), 0});
}

}  // namespace market
