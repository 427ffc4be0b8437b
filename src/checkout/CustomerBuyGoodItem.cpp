/*
 * Shows one good in a counter row, reports its first tap through OnClickItem and slides it off on
 * request. Items come from a pool, so InitItem must undo what the last use changed: the flag, the
 * parent and the input setting.
 */
#include "checkout/CustomerBuyGoodItem.h"

#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "framework/audio/Sounds.h"
#include "model/goods/GoodManager.h"

namespace market {

void CustomerBuyGoodItem::InitUI() { BindSilent("", &CustomerBuyGoodItem::OnClickItemButton); }

void CustomerBuyGoodItem::InitItem(Node& row, const CustomerBuyGood& data) {
  _data = data;
  _clicked = false;
  node().SetParent(row);
  node().SetTakesInput(true);

  auto& icon = Find<Image>("Image_Good");
  icon.SetSprite(GoodManager::Instance().LoadIcon(data.GoodId));
  icon.SetNativeSize();
  node().SetSize(icon.node().Size());
  Node& shadow = Find("Image_Shadow");
  shadow.SetSize({node().Size().x, shadow.Size().y});
  Find<Animator>("").PlayState("Drop");
}

void CustomerBuyGoodItem::OnClickItemButton() {
  // Further taps are dropped, so a good is never added to the bill twice.
  if (std::exchange(_clicked, true)) return;
  PlaySound(Sounds::kScanGood);
  Invoke(OnClickItem, *this, _data);
}

void CustomerBuyGoodItem::SlideAway(Node& parent) {
  // Read before the parent changes, since the local position then refers to another node.
  const Vec2 place = node().CanvasPosition();
  node().SetParent(parent);
  node().SetCanvasPosition(place);
  // It passes in front of its neighbours, and must not swallow a quick tap on one of them.
  node().SetTakesInput(false);
  Find<Animator>("").PlayState("Scan");
  _slide = Play(MoveXTo(node(), -500, 0.5f).Eased(Ease::InSine).Then([this] { SetActive(false); }));
}

}  // namespace market
