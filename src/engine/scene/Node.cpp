/*
 * Keeps the scene tree consistent while nodes are added, moved, resized, switched and destroyed.
 * Adopt and LeaveParent are the two ends of a change of parent; Adopt brings size and activeness
 * up to date. Sizes flow down through Resolve and activeness through RefreshActive, each stopping
 * where nothing changed, while ChildrenChanged tells the parent's components and asks for a
 * redraw. Callbacks may alter the tree in the middle of these walks, so the loops are written to
 * bear it.
 */
#include "engine/scene/Node.h"

#include "engine/core/Log.h"
#include "engine/scene/Builder.h"
#include "engine/scene/Stage.h"

namespace market {

Node::Node(std::string name) : _name(std::move(name)) { ++Stage::Get()._nodeCount; }

Node::~Node() {
  // Components go first, while the children and the node's other fields still exist.
  _components.clear();
  for (Node* child : _children) delete child;
  --Stage::Get()._nodeCount;
}

std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + _name : _name; }

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Node& Node::AddChild(std::string name) {
  Node* child = new Node(std::move(name));
  Adopt(*child);
  return *child;
}

Node& Node::Copy(Node& parent) const {
  if (!_element) throw std::logic_error(Path() + " does not come from a template and cannot be copied");
  return Builder(_template).Build(*_element, parent, this);
}

void Node::Destroy() {
  if (!Alive()) return;
  // Retires the whole subtree before the parent's components hear of the change, so a further
  // Destroy from a callback does nothing.
  RetireTree();
  LeaveParent();
  Stage::Get().Dispose(*this);
}

void Node::RetireTree() {
  Retire();
  for (const auto& component : _components) component->Retire();
  for (Node* child : _children) child->RetireTree();
}

void Node::SetParent(Node& parent) {
  if (!Alive()) return;
  // IsWithin also holds for the node itself, so this rules out both itself and its descendants as
  // parent.
  if (parent.IsWithin(*this)) throw std::logic_error(Path() + " cannot be its own descendant");
  LeaveParent();
  parent.Adopt(*this);
}

void Node::Adopt(Node& child) {
  child._parent = this;
  _children.push_back(&child);
  // A child added to a retired node is retired at once, with everything below it.
  if (!Alive()) child.RetireTree();
  // Size and activeness are read from the new parent, so the link must be set by now; the parent's
  // components are told last, when the child is ready.
  child.Resolve();
  child.RefreshActive();
  ChildrenChanged();
}

void Node::LeaveParent() {
  // Needs a parent, so it cannot be used on the root. _parent keeps its old value until Adopt sets
  // another.
  std::erase(_parent->_children, this);
  _parent->ChildrenChanged();
}

int Node::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!Alive()) return;
  index = std::clamp(index, 0, _parent->ChildCount() - 1);
  if (index == SiblingIndex()) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  // The index counts places after the removal: moving A to 2 in A, B, C leaves B, C and then gives
  // B, C, A.
  siblings.insert(siblings.begin() + index, this);
  _parent->ChildrenChanged();
}

Node* Node::TryFind(std::string_view path) const {
  if (path.empty()) return const_cast<Node*>(this);
  const size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash),
                         rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
  if (first == "..") return _parent ? _parent->TryFind(rest) : nullptr;
  for (const Node* child : _children) {
    // Only the first child of that name is followed; if the rest of the path is missing there, a
    // later namesake is not tried.
    if (child->_name == first) return child->TryFind(rest);
  }
  return nullptr;
}

Node& Node::FindNode(std::string_view path) const {
  Node* found = TryFind(path);
  if (!found) FailToFind(path, "node");
  return *found;
}

void Node::FailToFind(std::string_view path, std::string_view what) const {
  throw std::runtime_error(
      Format("{0}: no {1} at \"{2}\" below {3}", _template ? _template->location : "scene", what, path, _name));
}

void Node::SetActive(bool active) {
  if (_active == active) return;
  _active = active;
  if (!Alive()) return;
  // The redraw has to come from the parent, because Redraw ignores a node that is inactive in the
  // tree, as this one may be.
  if (_parent) _parent->ChildrenChanged();
  RefreshActive();
}

// Indices and a fresh look at the flag each time, because a component may change the tree as it is told.
void Node::RefreshActive() {
  const bool active = _active && (!_parent || _parent->_activeInTree);
  if (active == _activeInTree) return;
  _activeInTree = active;
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->SetEnabled(_activeInTree);
  // Walks a copy, since callbacks may change the list; destroyed children stay in memory until the
  // frame ends.
  for (Node* child : std::vector(_children)) child->RefreshActive();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->_node = this;
  // Retiring it here makes a later Create do nothing.
  if (!Alive()) component->Retire();
  return *_components.emplace_back(std::move(component));
}

void Node::ChildrenChanged() {
  Redraw();
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_created && _components[i]->Alive()) _components[i]->OnChildrenChanged();
  }
}

void Node::SetSize(Vec2 size) {
  // Stores only the difference from the anchored span, so stretching survives: 150 wide in a
  // parent of 200 with anchors 0 to 1 stores -50, and a parent of 300 then makes it 250.
  _sizeDelta = size - AnchorSpan();
  Resolve();
}

void Node::SetAnchors(Rect anchors) {
  Change(_anchors, anchors);
  Resolve();
}

void Node::SetMargins(Insets margins) {
  const Vec2 low{margins.left, margins.bottom}, high{margins.right, margins.top};
  _sizeDelta = -(low + high);
  // Places the pivot so that both edges fit. With a span of 200, left 10, right 30 and pivot 0.5,
  // the size changes by -40 and the position is 10 - 20 = -10, so the node runs from 10 to 170.
  SetAnchoredPosition(low + _sizeDelta * _pivot);
  Resolve();
}

void Node::FillParent() {
  SetAnchors({{0, 0}, {1, 1}});
  SetMargins({});
}

void Node::SetPivot(Vec2 pivot) {
  if (_pivot == pivot) return;
  // The anchored position is not adjusted, so the rectangle itself may shift.
  _pivot = pivot;
  Reshaped();
}

void Node::Resolve() {
  const Vec2 size = AnchorSpan() + _sizeDelta;
  if (size == _size) return;
  _size = size;
  // Children settle first, so this node's OnResize finds the sizes below it up to date.
  for (Node* child : _children) child->Resolve();
  Reshaped();
}

void Node::Reshaped() {
  for (size_t i = 0; i < _components.size(); ++i) {
    if (_components[i]->_created && _components[i]->Alive()) _components[i]->OnResize();
  }
  if (_parent) _parent->ChildrenChanged();
}

bool Node::Contains(Vec2 canvasPoint) const {
  const Affine toCanvas = ToCanvas();
  // A scale of zero has no inverse, and such a node contains no point.
  return toCanvas.Determinant() != 0 && LocalRect().Contains(toCanvas.Inverse() * canvasPoint);
}

void Node::Redraw() const {
  Stage& stage = Stage::Get();
  // Once the flag is set, the walk up the tree would add nothing.
  if (stage._changed || !_activeInTree) return;
  // What moves inside a parked panel does not show. The panel's own move does, so the walk starts above this node.
  for (const Node* above = _parent; above; above = above->_parent) {
    if (std::abs(above->_anchored.x) > kParkedBeyond) return;
  }
  stage._changed = true;
}

}  // namespace market
