/*
 * Pointer, selection and key events end in callbacks, each guarded by a check that the node is
 * interactable at that moment.
 */
#include "framework/input/EventTriggerListener.h"

namespace market {

REGISTER_COMPONENT(EventTriggerListener);

void EventTriggerListener::Remove(Node& node) {
  if (auto* listener = node.Get<EventTriggerListener>()) listener->Destroy();
}

void EventTriggerListener::OnDrag(PointerEvent& event) {
  if (node().Interactable()) Invoke(VectorDelegate(onDrag), node(), event.delta);
  Tell({}, onDragEventData, event);
}

void EventTriggerListener::OnKey(Key key) {
  if (key == Key::Escape) Tell(onCancel);
  if (key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down) Tell(onMove);
}

void EventTriggerListener::Tell(VoidDelegate plain) {
  if (node().Interactable()) Invoke(plain, node());
}

// withData is copied before plain runs, so a replacement made by plain counts from the next event.
void EventTriggerListener::Tell(const VoidDelegate& plain, PointerEventDataDelegate withData, PointerEvent& event) {
  Tell(plain);
  // Checked afresh, since plain may have destroyed the listener or disabled the node.
  if (Alive() && node().Interactable()) Invoke(withData, event);
}

}  // namespace market
