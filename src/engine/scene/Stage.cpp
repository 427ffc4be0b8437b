/*
 * Owns the node tree and drives it through each frame. Update makes one pass over the listed
 * components; EndFrame settles layouts, makes the late pass, frees what was destroyed, prunes the
 * list and settles layouts again. Dispose only queues dead nodes and components, and
 * EmptyGraveyard frees them later, so plain pointers gathered for a pass stay usable while
 * callbacks destroy things.
 */
#include "engine/scene/Stage.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"

namespace market {

Stage::Stage() : _root(new Node("Root")) { _root->SetSize(kDesignSize); }

Stage::~Stage() {
  Shutdown();
  _root.reset();
}

Node& Stage::LoadScene(const Template& scene) {
  scene.Expanded();  // A scene that cannot be read must not cost us the current one.
  // Walks a copy, so the loop holds even if Destroy takes the node out of the root's list.
  for (Node* node : std::vector(_root->Children())) {
    if (std::find(_kept.begin(), _kept.end(), node) == _kept.end()) node->Destroy();
  }
  _sceneName = scene.Name();
  return scene.Instantiate(*_root);
}

void Stage::Resize(Vec2 windowPixels) {
  if (windowPixels.x < 1 || windowPixels.y < 1) return;
  _window = windowPixels;
  // The tighter axis sets the scale. A 1080x2400 window gives min(1.5, 1.875) = 1.5 and a canvas
  // 1600 units high; 1440x1280 gives 1, a canvas of 720x1280 and 360 pixels to spare on each side.
  _pixelsPerUnit = std::min(_window.x / kDesignSize.x, _window.y / kDesignSize.y);
  _root->SetSize({kDesignSize.x, std::max(kDesignSize.y, _window.y / _pixelsPerUnit)});
  _changed = true;
}

// The canvas has its origin in the middle and y pointing up: in a 1080x2400 window, pixel (0, 0)
// is (-360, 800).
Vec2 Stage::WindowToCanvas(Vec2 pixel) const { return (pixel - _window / 2) * Vec2{1, -1} / _pixelsPerUnit; }

Vec2 Stage::CanvasToWindow(Vec2 point) const { return point * Vec2{1, -1} * _pixelsPerUnit + _window / 2; }

void Stage::FlushLayout() {
  // One layout may resize a node and so ask for another; two that keep unsettling each other wait for the next frame.
  for (int round = 0; round < 16 && !_layouts.empty(); ++round) {
    for (const Action& arrange : std::exchange(_layouts, {})) Contained(arrange);
  }
}

void Stage::Update() { RunPhase(&Component::_updates, &Component::Update); }

void Stage::EndFrame() {
  FlushLayout();
  RunPhase(&Component::_lateUpdates, &Component::LateUpdate);
  EmptyGraveyard();
  std::erase_if(_updating, [](const Weak<Component>& entry) {
    Component* component = entry.Get();
    if (!component) return true;
    component->_listed = component->_enabled && (component->_updates || component->_lateUpdates);
    return !component->_listed;
  });
  FlushLayout();
}

void Stage::RunPhase(bool Component::*wanted, void (Component::*phase)()) {
  // The count is fixed at the start, so entries appended by a callback wait for the next pass;
  // indexing survives the vector growing.
  for (size_t i = 0, count = _updating.size(); i < count; ++i) {
    Component* component = _updating[i].Get();
    if (!component || !component->_enabled) continue;
    if (!std::exchange(component->_started, true)) Contained([&] { component->OnStart(); });
    // OnStart may have destroyed or disabled the component, hence the second check.
    if (component->*wanted && component->Alive() && component->_enabled) Contained([&] { (component->*phase)(); });
  }
}

std::vector<Component*> Stage::ComponentsOf(const Node& top) {
  std::vector<Component*> components;
  for (std::vector<const Node*> nodes{&top}; !nodes.empty();) {
    const Node* node = nodes.back();
    nodes.pop_back();
    for (const auto& component : node->Components()) components.push_back(component.get());
    // Children go on the stack in reverse, so they come off in order, each parent before its
    // children.
    nodes.insert(nodes.end(), node->Children().rbegin(), node->Children().rend());
  }
  return components;
}

void Stage::SetFocus(bool focused) {
  for (Component* component : ComponentsOf(*_root)) {
    if (component->Alive() && component->_enabled) Contained([&] { component->OnFocus(focused); });
  }
}

void Stage::Shutdown() {
  EmptyGraveyard();
  for (Component* component : ComponentsOf(*_root)) component->SetEnabled(false);
  // A last word may reach for a singleton and so make one more node.
  while (_root->ChildCount() > 0) {
    for (Node* node : std::vector(_root->Children())) node->Destroy();
    EmptyGraveyard();
  }
}

void Stage::Dispose(Component& component) { _deadComponents.push_back(&component); }

void Stage::Dispose(Node& node) { _deadNodes.emplace_back(&node); }

void Stage::EmptyGraveyard() {
  // Nothing is freed until everything has had its last word, and last words may destroy more.
  std::vector<std::unique_ptr<Node>> nodes;
  std::vector<Component*> loose;
  while (!_deadNodes.empty() || !_deadComponents.empty()) {
    std::vector<Component*> dying = std::exchange(_deadComponents, {});
    // These must also be taken out of their node, which may live on.
    loose.insert(loose.end(), dying.begin(), dying.end());
    for (auto& node : std::exchange(_deadNodes, {})) {
      for (Component* component : ComponentsOf(*node)) dying.push_back(component);
      nodes.push_back(std::move(node));
    }
    for (Component* component : dying) {
      component->SetEnabled(false);
      // A component destroyed along with its node can be in the list twice; clearing the flag
      // gives it one OnDestroy.
      if (std::exchange(component->_created, false)) Contained([&] { component->OnDestroy(); });
    }
  }
  // `nodes` still owns the dead nodes here, so node() is valid even for a component whose node
  // died too.
  for (Component* component : loose) {
    std::erase_if(component->node()._components, [&](const auto& own) { return own.get() == component; });
  }
}

}  // namespace market
