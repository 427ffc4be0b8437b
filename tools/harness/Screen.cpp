/*
 * Finds visible nodes by walking down from the stage's root, building each path from the parent's
 * and keeping those that match the pattern. What it finds is a snapshot: the path and rectangle
 * stay as they were when the search ran. FindReach then asks the input system what a press at
 * points inside that rectangle would hit. PathOf builds paths by the same rule, so an obstacle is
 * named just as a search would name it.
 */
#include "harness/Screen.h"

#include "engine/scene/Stage.h"
#include "engine/scene/Visible.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"

namespace market {
namespace {

bool StartsPath(const Node& node) {
  return node.Name().starts_with("Panel_") || node.Name() == "Guide" || node.Name() == "System";
}

// Empty for a node outside every panel.
std::string Extend(const std::string& parentPath, const Node& node) {
  // Only the outermost starting node begins a path; a panel inside another one extends the path it
  // is in.
  if (parentPath.empty()) return StartsPath(node) ? node.Name() : "";
  return parentPath + "/" + node.Name();
}

bool Matches(std::string_view pattern, std::string_view path) {
  const size_t star = pattern.find('*');
  if (star == std::string_view::npos) return pattern == path;
  if (!path.starts_with(pattern.substr(0, star))) return false;
  // Tries each ending of the path against the rest of the pattern, from the empty one to all that
  // follows the fixed part. Since the empty one counts, "Panel_Main*" matches "Panel_Main" itself.
  for (size_t from = path.size() + 1; from-- > star;) {
    if (Matches(pattern.substr(star + 1), path.substr(from))) return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> Seen::Text() const {
  const auto* text = node->Get<market::Text>();
  return text ? std::optional(text->PlainText()) : std::nullopt;
}

std::optional<std::string> Seen::SpriteName() const {
  const auto* image = node->Get<Image>();
  if (!image || !image->GetSprite()) return std::nullopt;
  return image->GetSprite()->location.substr(kSpriteFolder.size());
}

std::optional<float> Seen::Fill() const {
  const auto* image = node->Get<Image>();
  return image && image->IsFilled() ? std::optional(image->Fill()) : std::nullopt;
}

bool Seen::Overflows() const {
  const auto* text = node->Get<market::Text>();
  return text && text->Overflows();
}

Seen::Reach Seen::FindReach() const {
  // The press is meant for this node's own handler or, if it has none, for the one around it.
  const Node* wanted = node.Get();
  while (wanted && !wanted->Get<PressHandler>()) wanted = wanted->Parent();
  // Asked before any point is tried, so that a disabled control is reported as such and not as
  // covered.
  if (const auto* control = wanted ? wanted->Get<Control>() : nullptr; control && !control->Interactable()) {
    return {{}, "disabled"};
  }

  // The middle first; then around it, as a finger would find the part that shows.
  for (const float y : {0.5f, 0.2f, 0.8f}) {
    for (const float x : {0.5f, 0.2f, 0.8f}) {
      const Vec2 point = rect.At({x, y});
      const Node* target = Input::PressTarget(point);
      // With a handler, the press must go to exactly that node; without one, it is enough to hit
      // this node or something inside it.
      if (wanted ? target == wanted : Input::HitTest(point) && Input::HitTest(point)->IsWithin(*node))
        return {point, {}};
    }
  }
  // Only the centre is asked about, though all nine points have failed by now.
  const Node* cover = Input::HitTest(rect.Center());
  return {{}, cover ? "covered by " + Screen::PathOf(*cover) : "taking no input"};
}

// Stricter than FindReach, which also accepts a handler further up: a label inside a button can be
// reached but is not itself tappable.
bool Seen::Tappable() const { return node->Get<PressHandler>() && FindReach().point; }

std::vector<Seen> Screen::All(std::string_view pattern) {
  // Brings the rectangles up to date with changes made since the last layout.
  Stage::Get().FlushLayout();
  const std::string_view fixed = pattern.substr(0, pattern.find('*'));
  std::vector<Seen> found;
  // The ancestors of the node being visited, with their paths. Entries are dropped until the
  // parent is last, which relies on parents being visited before their children.
  std::vector<std::pair<const Node*, std::string>> trail;
  WalkVisible<Walk::Drawing>(Stage::Root(), [&](Node& node, const Placement& at) {
    while (!trail.empty() && trail.back().first != node.Parent()) trail.pop_back();
    const std::string& path = trail.emplace_back(&node, Extend(trail.empty() ? "" : trail.back().second, node)).second;
    if (!path.empty() && Matches(pattern, path)) {
      // Not Rect::Empty, because a node of no size is still somewhere.
      const Rect rect = at.clip.Intersection(node.CanvasRect());
      if (rect.Width() >= 0 && rect.Height() >= 0) found.push_back({node, path, rect});
    }
    // Whether something below could still match: for "Panel_Main/Bottom*" it could under
    // "Panel_Main", but not under "Panel_Shop". The empty path above the panels always passes.
    return path.starts_with(fixed) || fixed.starts_with(path);
  });
  return found;
}

std::optional<Seen> Screen::First(std::string_view pattern) {
  auto all = All(pattern);
  return all.empty() ? std::nullopt : std::optional(std::move(all.front()));
}

std::string Screen::PathOf(const Node& node) { return Extend(node.Parent() ? PathOf(*node.Parent()) : "", node); }

}  // namespace market
