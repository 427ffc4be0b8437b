// Turns the expanded elements of a template into nodes and components.
#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"

namespace market {

class Builder {
 public:
  explicit Builder(TemplatePtr origin) : _origin(std::move(origin)) {}

  // A copy takes its name, place and activeness from `original`. Leaves nothing behind if it throws.
  Node& Build(const Element& element, Node& parent, const Node* original = nullptr);

 private:
  void Fill(Node& node, const Element& element);
  void AddComponent(Node& node, std::string_view name, const Attributes& attributes);
  static void Create(Node& node);

  TemplatePtr _origin;
};

}  // namespace market
