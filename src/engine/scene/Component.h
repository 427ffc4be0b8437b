// Behaviour attached to a node. A class becomes usable in templates with REGISTER_COMPONENT in its source file.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Owner.h"
#include "engine/motion/Job.h"
#include "engine/motion/Routine.h"
#include "engine/motion/Tween.h"
#include "engine/scene/Attributes.h"

namespace market {

class Node;

class Component : public Owner {
 public:
  Node& node() const { return *_node; }

  // Takes the component off its node at the end of the frame.
  void Destroy();

  // The node's own, for brevity; defined in Node.h.
  template <class T = Node>
  T& Find(std::string_view path) const;
  void SetActive(bool active);
  bool Active() const;

  // Deferred work that is dropped with this component. It goes on while the node is merely inactive.
  // `call` is a lambda or one of the component's own methods.
  template <class F>
  Job After(float seconds, F call) {
    return Schedule(seconds, 0, Guard(std::move(call)));
  }
  template <class F>
  Job Every(float first, float interval, F call) {
    return Schedule(first, interval, Guard(std::move(call)));
  }
  Job Play(Tween tween);
  Job Start(Routine routine);

 protected:
  // The life cycle, in order.
  virtual void Configure(const Attributes&) {}  // only when built from a template; the node's children come later
  virtual void OnCreate() {}                    // active or not, once the whole instance stands; children first
  virtual void OnEnable() {}                    // whenever the node becomes active in the tree
  virtual void OnStart() {}                     // before the first Update
  virtual void Update() { _updates = false; }   // each frame while active; the base drops out of the loop
  virtual void LateUpdate() { _lateUpdates = false; }
  virtual void OnDisable() {}  // also when the node is destroyed or the application ends
  virtual void OnDestroy() {}

  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnResize() {}
  // A child was added, removed, reordered, resized, shown or hidden.
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;
  friend class Stage;
  friend class Builder;

  Job Schedule(float delay, float interval, Action call);
  void Create();
  void SetEnabled(bool enabled);

  Node* _node = nullptr;
  bool _created = false, _enabled = false, _started = false;
  bool _updates = true, _lateUpdates = true, _listed = false;
};

// The class's name without its namespace.
std::string ClassName(const std::type_info& type);
template <class T>
const std::string& ClassName() {
  static const std::string name = ClassName(typeid(T));
  return name;
}

namespace ComponentRegistry {

using Factory = std::unique_ptr<Component> (*)();

bool Add(std::string name, Factory factory);
// Nothing for a name that is not registered.
std::unique_ptr<Component> Make(std::string_view name);
std::vector<std::string> Names();

}  // namespace ComponentRegistry

#define REGISTER_COMPONENT(Class)                         \
  [[maybe_unused]] static const bool kRegistered##Class = \
      ComponentRegistry::Add(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })

}  // namespace market
