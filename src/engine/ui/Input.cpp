/*
 * Turns pointer and key events into calls on the components of nodes. A hit test finds the
 * foremost node under the pointer, and the nearest ancestor with a fitting handler, or the node
 * itself, receives the event. A press remembers its press and drag targets until Release, while
 * keys, text and compositions go to the selected node. What went down or up in a frame can be
 * asked until EndFrame clears it.
 */
#include "engine/ui/Input.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Visible.h"

namespace market {
namespace {

constexpr float kDragThreshold = 10;

template <class Handler>
Node* NearestWith(Node* node) {
  while (node && !node->Get<Handler>()) node = node->Parent();
  return node;
}

template <class Handler, class... Params, class... Args>
void Send(Node* node, void (Handler::*method)(Params...), Args&&... args) {
  // The node is checked again before each component and the count read anew, because a handler may
  // hide the node or change its components. A null node gets nothing, so callers need not check.
  for (size_t i = 0; node && node->Alive() && node->ActiveInTree() && i < node->Components().size(); ++i) {
    Component& component = *node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(&component);
    // The arguments are not forwarded, since several handlers may receive them in turn.
    if (handler && component.Alive()) Contained([&] { (handler->*method)(args...); });
  }
}

bool PassesFilters(const Node* node, Vec2 position) {
  for (; node; node = node->Parent()) {
    const auto* filter = node->Get<HitFilter>();
    if (filter && !filter->TakesHit(position)) return false;
  }
  return true;
}

bool IsHit(const Node& node, const Placement& at, Vec2 position) {
  // The padding widens the area that takes a hit, but not beyond the clip.
  return node.Hittable() && at.clip.Contains(position) &&
         node.LocalRect().Grown(node.HitPadding()).Contains(at.toCanvas.Inverse() * position) &&
         PassesFilters(&node, position);
}

// Searches from the front, so that a page spares the walk through all that lies behind it.
Node* Foremost(Node& top, const Placement& outer, Vec2 position) {
  Node* found = nullptr;
  WalkVisible<Walk::Hits>(top, outer, [&](Node& node, const Placement& at) {
    if (!at.clip.Contains(position)) return false;
    Prefetch(node.Children());
    // Later children lie in front, so they are searched first, and the node itself after its
    // children.
    for (int i = node.ChildCount(); !found && i-- > 0;) found = Foremost(node.Child(i), at, position);
    if (!found && IsHit(node, at, position)) found = &node;
    return false;
  });
  return found;
}

template <class T>
bool Holds(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

std::vector<Node*> Input::HitAll(Vec2 position) {
  Stage::Get().FlushLayout();
  std::vector<Node*> hits;
  WalkVisible<Walk::Hits>(Stage::Root(), [&](Node& node, const Placement& at) {
    // Inserted at the front, so the list runs from the foremost node to the rearmost.
    if (IsHit(node, at, position)) hits.insert(hits.begin(), &node);
  });
  return hits;
}

Node* Input::HitTest(Vec2 position) {
  Stage::Get().FlushLayout();
  return Foremost(Stage::Root(), {.clip = Stage::Root().LocalRect()}, position);
}

Node* Input::PressTarget(Vec2 position) { return NearestWith<PressHandler>(HitTest(position)); }

void Input::Track(Vec2 position) {
  _event.delta = position - _event.position;
  _event.position = position;
  _event.hit = HitTest(position);

  std::vector<Weak<Node>> hovered;
  // The hit node's ancestors count as hovered too, so moving between two buttons of one panel
  // sends the panel neither an exit nor an enter.
  for (Node* node = _event.hit.Get(); node; node = node->Parent()) hovered.emplace_back(node);
  const auto before = std::exchange(_hovered, hovered);
  for (const auto& node : before) {
    if (!Holds(hovered, node)) Send(node.Get(), &HoverHandler::OnPointerExit, _event);
  }
  for (const auto& node : hovered) {
    if (!Holds(before, node)) Send(node.Get(), &HoverHandler::OnPointerEnter, _event);
  }
}

void Input::PointerDown(Vec2 position) {
  // Ends a press that is still held, so its handlers get their release before a new one begins.
  PointerCancel();
  Track(position);
  _held = _wentDown = true;
  _event.pressPosition = position;
  // Track has just set the jump from the last position, which is not a movement of this press.
  _event.delta = {};
  _event.used = false;

  _pressed = NearestWith<PressHandler>(_event.hit.Get());
  _dragged = NearestWith<DragHandler>(_event.hit.Get());
  // Selection comes before the press, so a text field is already editing when OnPointerDown places
  // its caret. A press where nothing can be selected deselects.
  Select(NearestWith<SelectHandler>(_event.hit.Get()));
  Send(_pressed.Get(), &PressHandler::OnPointerDown, _event);
  // A handler that used the press keeps it from becoming a drag.
  if (_event.used) _dragged = nullptr;
  Send(_dragged.Get(), &DragHandler::OnPotentialDrag, _event);
}

void Input::PointerMove(Vec2 position) {
  Track(position);
  if (!_dragged) return;
  if (!_dragging) {
    // Measured from where the press began, not from the last move: (6, 8) away is exactly 10 and
    // starts the drag.
    if ((position - _event.pressPosition).Length() < kDragThreshold) return;
    _dragging = true;
    // When a list starts to scroll under a pressed button, the button is released at once and gets
    // no click.
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr).Get(), &PressHandler::OnPointerUp, _event);
    Send(_dragged.Get(), &DragHandler::OnBeginDrag, _event);
  }
  Send(_dragged.Get(), &DragHandler::OnDrag, _event);
}

void Input::PointerUp(Vec2 position) {
  // A release without movement must not send one more OnDrag, but the hit is still renewed, as the
  // scene may have changed.
  if (position == _event.position) {
    Track(position);
  } else {
    PointerMove(position);
  }
  Release(true);
}

void Input::PointerCancel() { Release(false); }

void Input::Release(bool mayClick) {
  if (!std::exchange(_held, false)) return;
  _wentUp = true;
  // The targets are taken out before any handler runs, so a handler that starts or cancels a press
  // does not meet the old ones.
  const Weak<Node> pressed = std::exchange(_pressed, nullptr), dragged = std::exchange(_dragged, nullptr);
  Send(pressed.Get(), &PressHandler::OnPointerUp, _event);
  if (std::exchange(_dragging, false)) {
    // The drop comes before the end of the drag; a cancelled drag gets just the end.
    if (mayClick) Send(NearestWith<DropHandler>(_event.hit.Get()), &DropHandler::OnDrop, _event);
    Send(dragged.Get(), &DragHandler::OnEndDrag, _event);
  } else if (mayClick && !_event.used && pressed.Get() == NearestWith<PressHandler>(_event.hit.Get())) {
    Send(pressed.Get(), &PressHandler::OnClick, _event);
  }
}

void Input::Wheel(Vec2 notches) {
  // A copy, so the wheel's delta does not replace the pointer's.
  PointerEvent event = _event;
  event.delta = notches;
  event.hit = HitTest(event.position);
  Send(NearestWith<WheelHandler>(event.hit.Get()), &WheelHandler::OnWheel, event);
}

void Input::Select(Node* node) {
  if (node == _selected.Get()) return;
  // The new selection is in place before OnDeselect runs. If that handler selects something else,
  // the line below notifies whatever is selected by then.
  Send(std::exchange(_selected, node).Get(), &SelectHandler::OnDeselect);
  Send(_selected.Get(), &SelectHandler::OnSelect);
}

void Input::KeyDown(Key key) {
  _keysDown.push_back(key);
  Send(Selected(), &SelectHandler::OnKey, key);
}

void Input::KeyUp(Key key) { _keysUp.push_back(key); }

void Input::TextInput(std::string_view text) { Send(Selected(), &SelectHandler::OnTextInput, text); }

void Input::Composition(std::string_view text) { Send(Selected(), &SelectHandler::OnComposition, text); }

bool Input::KeyWentDown(Key key) const { return Holds(_keysDown, key); }

bool Input::KeyWentUp(Key key) const { return Holds(_keysUp, key); }

void Input::EndFrame() {
  // Send skips a node that is not active, so a hidden one gets no OnDeselect from here and has to
  // clean up in OnDisable, as TextField does.
  if (_selected && !_selected->ActiveInTree()) Select(nullptr);
  Send(Selected(), &SelectHandler::OnUpdateSelected);
  _wentDown = _wentUp = false;
  _keysDown.clear();
  _keysUp.clear();
}

}  // namespace market
