// A named, anchored rectangle in the scene tree. It owns its children and its components, and draws behind its
// children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace market {

class Graphic;
class Template;
struct Element;

// A node that lies this far from its parent is parked, and is neither drawn nor hit.
inline constexpr float kParkedBeyond = 50000;

enum class Inactive { Skip, Include };

class Node final : public Owner {
 public:
  ~Node() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  // The names from below the root down to this node, joined by "/".
  std::string Path() const;

  // ---- Tree

  Node* Parent() const { return _parent; }
  const std::vector<Node*>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Node& Child(int index) const { return *_children.at(index); }
  bool IsWithin(const Node& ancestor) const;

  Node& AddChild(std::string name);
  // A fresh instance of the piece of template that this node came from, with this node's name, place and activeness.
  Node& Copy(Node& parent) const;
  // The node leaves the tree and gets no input or callbacks from now on; its memory lasts until the frame ends.
  void Destroy();

  // Keeps the anchored position, and makes the node the last child.
  void SetParent(Node& parent);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void BringToFront() { SetSiblingIndex(_parent->ChildCount() - 1); }
  void SendToBack() { SetSiblingIndex(0); }

  // A descendant by path, active or not ("" is this node, ".." its parent), or that descendant's component.
  // Find throws, naming the template and the path.
  template <class T = Node>
  T& Find(std::string_view path) const;
  Node* TryFind(std::string_view path) const;

  bool Active() const { return _active; }
  bool ActiveInTree() const { return _activeInTree; }
  void SetActive(bool active);

  // ---- Components

  template <class T>
  T* Get() const;
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T& GetOrAdd();
  // On this node and below it, in drawing order.
  template <class T>
  std::vector<T*> GetAllBelow(Inactive inactive = Inactive::Skip) const;
  template <class T>
  T* GetBelow(Inactive inactive = Inactive::Skip) const;
  // On this node or its nearest ancestor that has one.
  template <class T>
  T* GetAbove() const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  // ---- Rectangle

  // Where the pivot lies, measured from the parent's pivot.
  Vec2 Position() const { return AnchorPoint() + _anchored; }
  void SetPosition(Vec2 position) { SetAnchoredPosition(position - AnchorPoint()); }
  void SetX(float x) { SetAnchoredPosition({x - AnchorPoint().x, _anchored.y}); }
  void SetY(float y) { SetAnchoredPosition({_anchored.x, y - AnchorPoint().y}); }
  // Where the pivot lies, measured from the anchors.
  Vec2 AnchoredPosition() const { return _anchored; }
  void SetAnchoredPosition(Vec2 position) { Change(_anchored, position); }
  // Where the pivot lies, measured from the middle of the screen.
  Vec2 CanvasPosition() const { return ToCanvas().origin; }
  void SetCanvasPosition(Vec2 position) { SetPosition(_parent->ToCanvas().Inverse() * position); }

  Vec2 Size() const { return _size; }
  void SetSize(Vec2 size);
  // Fractions of the parent's rectangle. Along an axis on which they differ, the node stretches with its parent.
  const Rect& Anchors() const { return _anchors; }
  void SetAnchors(Rect anchors);
  // Sets the edges to lie this far inside the anchors.
  void SetMargins(Insets margins);
  void FillParent();
  Vec2 Pivot() const { return _pivot; }
  void SetPivot(Vec2 pivot);

  Vec2 Scale() const { return _scale; }
  void SetScale(Vec2 scale) { Change(_scale, scale); }
  void SetScale(float scale) { SetScale({scale, scale}); }
  // Degrees, counter-clockwise.
  float Rotation() const { return _rotation; }
  void SetRotation(float degrees) { Change(_rotation, degrees); }

  Rect LocalRect() const { return {-_size * _pivot, _size - _size * _pivot}; }
  Rect CanvasRect() const { return ToCanvas() * LocalRect(); }
  Affine ToParent() const { return Affine::From(Position(), _rotation, _scale); }
  Affine ToCanvas() const { return _parent ? _parent->ToCanvas() * ToParent() : ToParent(); }
  Vec2 ToLocal(Vec2 canvasPoint) const { return ToCanvas().Inverse() * canvasPoint; }
  bool Contains(Vec2 canvasPoint) const;

  // ---- Looks and input; each holds for everything below the node too

  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { Change(_opacity, Clamp01(opacity)); }
  bool Grey() const { return _grey; }
  void SetGrey(bool grey) { Change(_grey, grey); }
  // Cuts drawing and hits to the node's rectangle.
  bool Clips() const { return _clips; }
  void SetClips(bool clips) { Change(_clips, clips); }
  // When off, the pointer passes through.
  bool TakesInput() const { return _takesInput; }
  void SetTakesInput(bool takes) { _takesInput = takes; }
  // When off, controls still stop the pointer but do not answer it.
  bool Interactable() const { return _interactable && (!_parent || _parent->Interactable()); }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // A scale about the node's middle that only drawing sees, so that a pressed look never fights a tween or a hit test.
  float Squeeze() const { return _squeeze; }
  void SetSqueeze(float squeeze) { Change(_squeeze, squeeze); }

  // ---- This node alone

  // Whether the pointer stops at this rectangle, grown by `padding`. Controls turn it on for their own nodes.
  bool Hittable() const { return _hittable; }
  void SetHittable(bool hittable) { _hittable = hittable; }
  float HitPadding() const { return _hitPadding; }
  void SetHitPadding(float padding) { _hitPadding = padding; }

  Graphic* GetGraphic() const { return _graphic; }
  // Says that the picture on screen is out of date.
  void Redraw() const;

 private:
  friend class Builder;
  friend class Component;
  friend class Graphic;
  friend class Stage;

  explicit Node(std::string name);

  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = value;
    Redraw();
  }
  template <class T>
  void Collect(std::vector<T*>& found, Inactive inactive) const;

  Vec2 AnchorPoint() const { return _parent ? _parent->LocalRect().At(_anchors.At(_pivot)) : Vec2{}; }
  Vec2 AnchorSpan() const { return _parent ? _parent->_size * _anchors.Size() : Vec2{}; }
  Component& Attach(std::unique_ptr<Component> component);
  void Adopt(Node& child);
  void LeaveParent();
  void Resolve();
  void Reshaped();
  void RefreshActive();
  void ChildrenChanged();
  void RetireTree();
  Node& FindNode(std::string_view path) const;
  [[noreturn]] void FailToFind(std::string_view path, std::string_view what) const;

  std::string _name;
  Node* _parent = nullptr;
  std::vector<Node*> _children;  // owned
  std::vector<std::unique_ptr<Component>> _components;
  Graphic* _graphic = nullptr;
  std::shared_ptr<const Template> _template;
  const Element* _element = nullptr;

  Rect _anchors{{0.5f, 0.5f}, {0.5f, 0.5f}};
  Vec2 _pivot{0.5f, 0.5f}, _anchored, _sizeDelta, _size, _scale{1, 1};
  float _rotation = 0, _opacity = 1, _squeeze = 1, _hitPadding = 0;
  bool _active = true, _activeInTree = true;
  bool _grey = false, _clips = false, _takesInput = true, _interactable = true, _hittable = false;
};

template <class T>
T& Node::Find(std::string_view path) const {
  Node& found = FindNode(path);
  if constexpr (std::is_same_v<T, Node>) {
    return found;
  } else {
    T* component = found.Get<T>();
    if (!component) FailToFind(path, ClassName<T>());
    return *component;
  }
}

template <class T>
T* Node::Get() const {
  for (const auto& component : _components) {
    T* found = dynamic_cast<T*>(component.get());
    if (found && component->Alive() == Alive()) return found;
  }
  return nullptr;
}

template <class T, class... Args>
T& Node::Add(Args&&... args) {
  Component& component = Attach(std::make_unique<T>(std::forward<Args>(args)...));
  component.Create();
  return static_cast<T&>(component);
}

template <class T>
T& Node::GetOrAdd() {
  T* found = Get<T>();
  return found ? *found : Add<T>();
}

template <class T>
void Node::Collect(std::vector<T*>& found, Inactive inactive) const {
  if (T* own = Get<T>()) found.push_back(own);
  for (const Node* child : _children) {
    if (child->_active || inactive == Inactive::Include) child->Collect(found, inactive);
  }
}

template <class T>
std::vector<T*> Node::GetAllBelow(Inactive inactive) const {
  std::vector<T*> found;
  Collect(found, inactive);
  return found;
}

template <class T>
T* Node::GetBelow(Inactive inactive) const {
  const auto all = GetAllBelow<T>(inactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* Node::GetAbove() const {
  T* own = Get<T>();
  return own || !_parent ? own : _parent->GetAbove<T>();
}

template <class T>
T& Component::Find(std::string_view path) const {
  return _node->Find<T>(path);
}
inline void Component::SetActive(bool active) { _node->SetActive(active); }
inline bool Component::Active() const { return _node->Active(); }

}  // namespace market
