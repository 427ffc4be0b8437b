/*
 * Keeps the figures in one list that doubles as the turn order. TakeTurn chooses who stands at the
 * counter, Leave sends that figure to the back, and ShowQueue pictures the others in the same
 * order, so the queue and the counter agree. The code needs at least two figures.
 */
#include "checkout/CustomerFigures.h"

#include "engine/ui/Image.h"
#include "framework/util/Util.h"
#include "model/config/JsonManager.h"

namespace market {
namespace {

// A figure is named "NPC_<kind>".
int KindOf(const Node& figure) { return Parse<int>(Split(figure.Name(), '_').at(1)).value_or(0); }

// The two children do not reach the top of their pictures.
float HeadroomOf(int kind) { return kind == 10 ? 55 : kind == 7 ? 47 : 0; }

}  // namespace

void CustomerFigures::InitUI() {
  _bubble = &Find("../Image_CustomerTalk");
  _talkProbability = Tables().GetCommonFloat("CustomerWordProbability");
  _customerAnimList = node().GetAllBelow<AnimLifecycleEvent>(Inactive::Include);
  Util::Shuffle(_customerAnimList);
  // Comes last, since it uses both the bubble and the list.
  Clear();
}

// The front figure is still _current when the counter was cleared without a Leave. With A, B, C
// and A cleared away, B steps up; after a proper Leave the list is B, C, A and B is simply the
// front.
void CustomerFigures::TakeTurn() { _current = _customerAnimList.at(_customerAnimList.front() == _current ? 1 : 0); }

void CustomerFigures::Appear(Action arrived) {
  TakeTurn();
  _current->Play("NpcAppear", [this, arrived = std::move(arrived)] {
    arrived();
    ShowCustomerTalk();
  });
}

void CustomerFigures::Stand() {
  TakeTurn();
  _current->Play("Idle");
}

void CustomerFigures::Leave() {
  _bubble->SetActive(false);
  std::erase(_customerAnimList, _current);
  _customerAnimList.push_back(_current);
  _current->node().BringToFront();
  _current->Play("NpcLeave");
}

void CustomerFigures::Clear() {
  _bubble->SetActive(false);
  for (AnimLifecycleEvent* figure : _customerAnimList) {
    // Emptied before the figure is deactivated, so that a late end of its clip calls nobody.
    figure->OverEvent = {};
    figure->SetActive(false);
  }
}

void CustomerFigures::ShowQueue(int waiting) {
  auto next = _customerAnimList;
  // Without the current figure, next[0] is exactly the one TakeTurn would choose. If there are
  // more places than figures, the pictures repeat.
  std::erase(next, _current);
  const Node& queue = Find("Queue");
  for (int i = 0; i < queue.ChildCount(); ++i) {
    Node& place = queue.Find(Format("Place{0}", i + 1));
    auto& role = place.Find<Image>("Role");
    const SpritePtr& picture = next[i % next.size()]->Find<Image>("Role").GetSprite();
    // A place plays its step forward whenever it is activated.
    if (role.GetSprite() != picture) place.SetActive(false);
    role.SetSprite(picture);
    place.SetActive(i < waiting);
  }
}

void CustomerFigures::ShowCustomerTalk() {
  if (Random::Value() >= _talkProbability) return;
  const Node& figure = _current->node();
  const int kind = KindOf(figure);
  const auto* words = Tables().Find<CustomerWord>(kind);
  if (!words || words->WordArr().empty()) return;

  SetText("../Image_CustomerTalk/Bubble/Tag/Text_CustomerName", words->Name);
  SetText("../Image_CustomerTalk/Bubble/Text_CustomerTalk", Random::Pick(words->WordArr()));
  const float height = figure.Find("Role").Size().y - HeadroomOf(kind);
  // The position is converted to the space of the bubble's parent, then raised to the head: a kind
  // 7 figure with a Role 300 high gets 300 - 47 = 253.
  _bubble->SetPosition(_bubble->Parent()->ToLocal(figure.CanvasPosition()) + Vec2{15, height});
  _bubble->SetOpacity(0);
  _bubble->SetActive(true);
  _bubbleFade.Stop();
  _bubbleFade = Play(FadeTo(*_bubble, 1, 1));
}

}  // namespace market
