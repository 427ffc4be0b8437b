// The scene tree as a whole: its root, the current scene, and the per-frame calls to components.
#pragma once

#include "engine/core/Service.h"
#include "engine/scene/Node.h"

namespace market {

class Stage : public Service<Stage> {
 public:
  static constexpr Vec2 kDesignSize{720, 1280};

  Stage();
  ~Stage();

  // The root's rectangle is the canvas. Its children belong to the current scene unless they were told to survive it.
  static Node& Root() { return *Get()._root; }

  // Destroys the current scene, then builds `scene` under the root; the new scene is named after the template.
  Node& LoadScene(const Template& scene);
  const std::string& SceneName() const { return _sceneName; }
  // Keeps a child of the root through scene changes.
  void KeepAcrossScenes(Node& node) { _kept.emplace_back(node); }

  // The canvas keeps its width: a taller window extends it and a wider one gets side bars.
  void Resize(Vec2 windowPixels);
  Vec2 WindowSize() const { return _window; }
  float PixelsPerUnit() const { return _pixelsPerUnit; }
  // Window pixels count from the top left.
  Vec2 WindowToCanvas(Vec2 pixel) const;
  Vec2 CanvasToWindow(Vec2 point) const;

  // Runs `arrange` once before this frame is drawn or hit, for work that many small changes would each ask for.
  void RequestLayout(Action arrange) { _layouts.push_back(std::move(arrange)); }
  void FlushLayout();

  // One frame is Update, the scheduler's step, then EndFrame.
  void Update();
  void EndFrame();
  void SetFocus(bool focused);
  // Disables every component while all are still alive, then destroys them.
  void Shutdown();

  // Whether anything visible has changed since the last call.
  bool TakeChanged() { return std::exchange(_changed, false); }
  int NodeCount() const { return _nodeCount; }

 private:
  friend class Component;
  friend class Node;

  static std::vector<Component*> ComponentsOf(const Node& top);
  void RunPhase(bool Component::*wanted, void (Component::*phase)());
  void Dispose(Component& component);
  void Dispose(Node& node);
  void EmptyGraveyard();

  std::string _sceneName;
  std::vector<Weak<Node>> _kept;
  std::vector<Weak<Component>> _updating;
  std::vector<Action> _layouts;
  std::vector<std::unique_ptr<Node>> _deadNodes;
  std::vector<Component*> _deadComponents;
  Vec2 _window = kDesignSize;
  float _pixelsPerUnit = 1;
  int _nodeCount = 0;
  bool _changed = true;
  std::unique_ptr<Node> _root;  // last, because nodes report to the fields above
};

}  // namespace market
