// Turns the pointer's events on a node into callbacks. Its node stops the pointer. Like a control, it is deaf while
// the node is not interactable, as in a panel that is closing.
#pragma once

#include <any>

#include "engine/ui/Pointer.h"

namespace market {

class EventTriggerListener : public Component,
                             public PressHandler,
                             public DragHandler,
                             public DropHandler,
                             public HoverHandler,
                             public SelectHandler {
 public:
  using VoidDelegate = std::function<void(Node&)>;
  using VectorDelegate = std::function<void(Node&, Vec2 delta)>;
  using PointerEventDataDelegate = std::function<void(PointerEvent&)>;

  static EventTriggerListener& Get(Node& node) { return node.GetOrAdd<EventTriggerListener>(); }
  static void Remove(Node& node);

  // For the user's own data.
  std::any parameter;
  std::vector<std::any> args;

  VoidDelegate onDown, onUp, onClick, onEnter, onExit, onInitializePotentialDrag, onBeginDrag, onEndDrag, onDrop;
  VoidDelegate onSelect, onDeselect, onUpdateSelect, onMove, onCancel;
  VectorDelegate onDrag;
  // Each is called after its plain twin.
  PointerEventDataDelegate onDownEventData, onUpEventData, onClickEventData;
  PointerEventDataDelegate onBeginDragEventData, onDragEventData, onEndDragEventData;

 private:
  void OnCreate() override { node().SetHittable(true); }
  void OnPointerDown(PointerEvent& event) override { Tell(onDown, onDownEventData, event); }
  void OnPointerUp(PointerEvent& event) override { Tell(onUp, onUpEventData, event); }
  void OnClick(PointerEvent& event) override { Tell(onClick, onClickEventData, event); }
  void OnPotentialDrag(PointerEvent&) override { Tell(onInitializePotentialDrag); }
  void OnBeginDrag(PointerEvent& event) override { Tell(onBeginDrag, onBeginDragEventData, event); }
  void OnDrag(PointerEvent& event) override;
  void OnEndDrag(PointerEvent& event) override { Tell(onEndDrag, onEndDragEventData, event); }
  void OnDrop(PointerEvent&) override { Tell(onDrop); }
  void OnPointerEnter(PointerEvent&) override { Tell(onEnter); }
  void OnPointerExit(PointerEvent&) override { Tell(onExit); }
  void OnSelect() override { Tell(onSelect); }
  void OnDeselect() override { Tell(onDeselect); }
  void OnUpdateSelected() override { Tell(onUpdateSelect); }
  void OnKey(Key key) override;

  // By value, since a callback may replace itself.
  void Tell(VoidDelegate plain);
  void Tell(const VoidDelegate& plain, PointerEventDataDelegate withData, PointerEvent& event);
};

}  // namespace market
