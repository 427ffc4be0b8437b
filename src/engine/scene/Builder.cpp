/*
 * Builds a tree of nodes from a template's elements. Build hangs a root under the parent, and Fill
 * sets up each node, adds its components and goes on to its children. Only when the whole tree
 * stands does Create run on the components, children before parents. Given an original, the root
 * takes its name, placement and active state instead of the template's.
 */
#include "engine/scene/Builder.h"

#include "engine/scene/Element.h"
#include "engine/ui/Image.h"

namespace market {
namespace {

bool IsComponent(const Element& element) { return std::isupper(static_cast<unsigned char>(element.tag.front())); }

// Answers two corners. A single point serves as both and leaves no span, while "fill-top" runs
// from {0, 1} to {1, 1} and spans only x. Fill tells from the span which axes stretch.
Rect ReadAnchors(const Attributes& attributes) {
  static constexpr std::pair<std::string_view, Rect> kStretched[] = {
      {"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},  {"fill-bottom", {{0, 0}, {1, 0}}},
      {"fill-x", {{0, 0.5f}, {1, 0.5f}}}, {"fill-left", {{0, 0}, {0, 1}}}, {"fill-right", {{1, 0}, {1, 1}}},
      {"fill-y", {{0.5f, 0}, {0.5f, 1}}}};
  const auto text = attributes.Get<std::string>("anchor", "center");
  for (const auto& [name, anchors] : kStretched) {
    if (name == text) return anchors;
  }
  if (Words(text).size() == 4) {
    const auto n = attributes.Value<std::vector<float>>("anchor", text);
    return {{n[0], n[1]}, {n[2], n[3]}};
  }
  const auto point = attributes.Value<Vec2>("anchor", text);
  return {point, point};
}

}  // namespace

Node& Builder::Build(const Element& element, Node& parent, const Node* original) {
  Node& root = parent.AddChild("");
  try {
    Fill(root, element);
  } catch (...) {
    // Takes the half-filled tree down, so that a failed template leaves nothing under the parent.
    root.Destroy();
    throw;
  }
  if (original) {
    root._name = original->_name;
    root._anchors = original->_anchors;
    root._pivot = original->_pivot;
    root._anchored = original->_anchored;
    root._sizeDelta = original->_sizeDelta;
    root._scale = original->_scale;
    // Fill resolved the template's own placement, so the original's has to be resolved anew.
    root.Resolve();
    root.SetActive(original->_active);
  } else if (root._name.empty()) {
    root._name = _origin->Name();
  }
  Create(root);
  return root;
}

void Builder::Fill(Node& node, const Element& element) {
  node._template = _origin;
  node._element = &element;

  const Attributes attributes(element, *_origin);
  attributes.Read("name", node._name);
  node._anchors = ReadAnchors(attributes);
  attributes.Read("pivot", node._pivot);
  attributes.Read("pos", node._anchored);
  const bool sized = attributes.Read("size", node._sizeDelta);
  const Vec2 span = node._anchors.Size();
  if (Insets margin; attributes.Read("margin", margin)) {
    const Vec2 size = node._sizeDelta, position = node._anchored;
    node.SetMargins(margin);
    // A margin counts only along an axis that the anchors stretch. With "fill-top" the span is {1,
    // 0}: x follows the margin, and y gets back its size and position.
    if (span.x == 0) node._sizeDelta.x = size.x, node._anchored.x = position.x;
    if (span.y == 0) node._sizeDelta.y = size.y, node._anchored.y = position.y;
  }
  node.Resolve();
  attributes.Read("scale", node._scale);
  attributes.Read("rotation", node._rotation);
  attributes.Read("opacity", node._opacity);
  attributes.Read("grey", node._grey);
  attributes.Read("clip", node._clips);
  attributes.Read("hit", node._hittable);
  attributes.Read("pad", node._hitPadding);
  attributes.Read("input", node._takesInput);
  node.SetActive(attributes.Get("active", true));

  const bool isButton = element.tag == "button";
  // Asking also marks the attribute as read, so a button with an empty sprite gets no Image for it
  // and still passes RejectUnread.
  const auto given = [&](std::string_view name) { return !attributes.Get<std::string>(name).empty(); };
  if (element.tag == "image" || (isButton && (given("sprite") || given("color")))) {
    AddComponent(node, "Image", attributes);
    if (const SpritePtr& sprite = node.Get<Image>()->GetSprite(); sprite && !sized) {
      // The sprite's size serves only where the anchors do not stretch: a 64 by 32 sprite at
      // "fill-x" keeps the stretched width and becomes 32 high.
      node.SetSize({span.x == 0 ? sprite->size.x : node._size.x, span.y == 0 ? sprite->size.y : node._size.y});
    }
  }
  if (isButton) {
    AddComponent(node, "Button", attributes);
  } else if (element.tag == "text") {
    AddComponent(node, "Text", attributes);
  } else if (element.tag != "image" && element.tag != "node") {
    element.Fail(Format("<{0}> is no kind of node", element.tag));
  }
  // The node and the components added above share these attributes, so the check waits until all
  // have read theirs.
  attributes.RejectUnread();

  // Components go on before child nodes are filled, whatever their order in the template. Elements
  // inside a component are not built here; it can read them through Attributes::Children.
  for (const Element& child : element.children) {
    if (!IsComponent(child)) continue;
    const Attributes settings(child, *_origin);
    AddComponent(node, child.tag, settings);
    settings.RejectUnread();
  }
  for (const Element& child : element.children) {
    if (!IsComponent(child)) Fill(node.AddChild(""), child);
  }
}

void Builder::AddComponent(Node& node, std::string_view name, const Attributes& attributes) {
  auto component = ComponentRegistry::Make(name);
  if (!component) attributes.Fail(Format("there is no component {0}", name));
  node.Attach(std::move(component)).Configure(attributes);
}

// Indices, because a component may add children or components as it is created.
void Builder::Create(Node& node) {
  for (size_t i = 0; i < node._children.size(); ++i) Create(*node._children[i]);
  // The size is read afresh at each turn, so a component added to this node meanwhile is reached
  // too.
  for (size_t i = 0; i < node._components.size(); ++i) node._components[i]->Create();
}

}  // namespace market
