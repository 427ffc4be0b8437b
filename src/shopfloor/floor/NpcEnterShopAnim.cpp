/*
 * Plays customers walking in, with a small set of reused figures. PlayEnterAnim starts one random
 * walk, while PlayOpenAnim starts a timed procession; both end in Walk, which takes a figure from
 * the pool or makes one, and puts it back when its animation is over. Nothing is shown until the
 * figure template has loaded.
 */
#include "shopfloor/floor/NpcEnterShopAnim.h"

#include <numeric>

#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "model/config/JsonManager.h"

namespace market {
namespace {

// Walks are numbered from 1, and each number needs its own "NpcEnterShop" animation.
constexpr int kWalkCount = 7;
constexpr float kProcessionInterval = 1;
// In a rush more come in than can be told apart at the door; the rest come in unseen, so that the figures are not
// made without end.
constexpr int kMostFigures = 10;

}  // namespace

REGISTER_COMPONENT(NpcEnterShopAnimItem);
REGISTER_COMPONENT(NpcEnterShopAnim);

void NpcEnterShopAnimItem::Init(int id) {
  // The native size has to be set before the shadow is fitted, since the shadow takes its width
  // from the figure and keeps its own height.
  const auto dress = [this](SpritePtr sprite) {
    auto& npc = Find<Image>("YingZi/NPC");
    npc.SetSprite(std::move(sprite));
    npc.SetNativeSize();
    Node& shadow = Find("YingZi");
    shadow.SetSize({npc.node().Size().x, shadow.Size().y});
  };
  ResourcesManager::Instance().LoadSprite(Format("Assets/Arts/Sprites/Npc/NPC_{0}", id), *this, dress);
}

void NpcEnterShopAnimItem::PlayAnim(int id, Action callback) {
  Find<AnimLifecycleEvent>("").Play(Format("NpcEnterShop{0}", id), std::move(callback));
}

void NpcEnterShopAnim::InitUI() {
  ResourcesManager::Instance().LoadAsync<Template>("Assets/Arts/Prefabs/Others/Anims/NpcEnterShop", *this,
                                                   [this](TemplatePtr figure) { _figure = std::move(figure); });
}

void NpcEnterShopAnim::PlayEnterAnim() { Walk(Random::Range(1, kWalkCount + 1)); }

void NpcEnterShopAnim::PlayOpenAnim() {
  // Refilled in full, so calling this during a procession starts it over with all the walks.
  _animIdList.resize(kWalkCount);
  std::iota(_animIdList.begin(), _animIdList.end(), 1);
  _procession.Stop();
  _procession = Every(0, kProcessionInterval, &NpcEnterShopAnim::PlayOnceAnim);
}

void NpcEnterShopAnim::PlayOnceAnim() {
  const int animId = Random::Pick(_animIdList);
  // Striking out the drawn walk prevents repeats. The timer stops with the last one, so the next
  // draw never meets an empty list.
  std::erase(_animIdList, animId);
  Walk(animId);
  if (_animIdList.empty()) _procession.Stop();
}

void NpcEnterShopAnim::Walk(int animId) {
  // A walk that cannot be shown is dropped, not queued. In the procession its number is already
  // struck out, so it is not made up for later.
  if (!_figure || (_pool.empty() && _figureCount == kMostFigures)) return;
  NpcEnterShopAnimItem& item = GetAnimItem();
  // Whoever comes in later is drawn behind those already walking.
  item.node().SendToBack();
  item.PlayAnim(animId, Guard([this, &item] { ReleaseItem(item); }));
}

NpcEnterShopAnimItem& NpcEnterShopAnim::GetAnimItem() {
  if (_pool.empty()) {
    ++_figureCount;
    auto& item = _figure->Instantiate(Find("Figures")).Find<NpcEnterShopAnimItem>("");
    item.Init(Random::Range(1, Tables().GetCustomerCount() + 1));
    return item;
  }
  NpcEnterShopAnimItem& item = *_pool.front();
  // Figures leave at the front and return at the back, so the one that has rested longest goes
  // next and the looks take turns.
  _pool.pop_front();
  return item;
}

void NpcEnterShopAnim::ReleaseItem(NpcEnterShopAnimItem& item) {
  item.SetActive(false);
  _pool.push_back(&item);
}

}  // namespace market
