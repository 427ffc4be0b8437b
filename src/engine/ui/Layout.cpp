/*
 * Arranges children in lines that run from left to right and stack downwards, as one block aligned
 * inside the node's padding. A change of size or children marks the layout dirty and queues one
 * pass on the Stage; calling Arrange sooner clears the mark, and the queued pass then does
 * nothing. It measures the block first, then fits the node, then positions the items, since the
 * alignment depends on the final size.
 */
#include "engine/ui/Layout.h"

#include <span>

#include "engine/scene/Stage.h"

namespace market {

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

void Layout::Configure(const Attributes& attributes) {
  attributes.Read("spacing", _spacing);
  attributes.Read("padding", _padding);
  attributes.Read("align", _align);
  attributes.Read("ignore", _ignored);
  // Row and Column hold 0 here, so "columns" is read for a grid alone.
  if (_perLine > 0 && attributes.Read("columns", _perLine) && _perLine < 1) attributes.Fail("a grid needs a column");
  std::pair fit{false, false};
  attributes.Read("fit", fit, {{"width", {true, false}}, {"height", {false, true}}, {"both", {true, true}}});
  std::tie(_fitWidth, _fitHeight) = fit;
}

void Layout::Invalidate() {
  if (std::exchange(_dirty, true)) return;
  Stage::Get().RequestLayout(Guard([this] {
    if (_dirty) Arrange();
  }));
}

void Layout::Arrange() {
  std::vector<Node*> items;
  for (Node* child : node().Children()) {
    if (child->Active() && std::find(_ignored.begin(), _ignored.end(), child->Name()) == _ignored.end()) {
      items.push_back(child);
    }
  }

  // A column is a grid with one item to the line. Each item's offset counts right and down from the block's corner.
  const size_t perLine = _vertical ? 1 : _perLine > 0 ? _perLine : items.size();
  std::vector<Vec2> offsets;
  Vec2 block;
  for (size_t first = 0; first < items.size(); first += perLine) {
    const auto line = std::span(items).subspan(first, std::min(perLine, items.size() - first));
    float height = 0;
    for (const Node* item : line) height = std::max(height, item->Size().y);
    Vec2 at{0, first == 0 ? 0 : block.y + _spacing.y};
    for (const Node* item : line) {
      offsets.push_back({at.x, at.y + (height - item->Size().y) * (1 - _align.y)});
      block.x = std::max(block.x, at.x + item->Size().x);
      at.x += item->Size().x + _spacing.x;
    }
    block.y = at.y + height;
  }

  const Vec2 low{_padding.left, _padding.bottom}, high{_padding.right, _padding.top}, fitted = block + low + high;
  _dirty = true;  // Our own resizing asks for no second pass.
  node().SetSize({_fitWidth ? fitted.x : node().Size().x, _fitHeight ? fitted.y : node().Size().y});
  _dirty = false;

  const Rect inner{node().LocalRect().min + low, node().LocalRect().max - high};
  // The block's top left corner. With an inner width of 100, a block width of 60 and align x 0.5
  // it lies 50 - 30 = 20 from the left.
  const Vec2 corner = inner.At(_align) + block * Vec2{-_align.x, 1 - _align.y};
  for (size_t i = 0; i < items.size(); ++i) {
    Node& item = *items[i];
    if (_vertical) offsets[i].x = (block.x - item.Size().x) * _align.x;
    // Offsets count down but y grows upwards, hence the -1. Taking off the item's own top left
    // corner allows for where its origin lies.
    item.SetPosition(corner + offsets[i] * Vec2{1, -1} - item.LocalRect().At({0, 1}));
  }
}

}  // namespace market
