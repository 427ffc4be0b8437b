/*
 * Shows a long list with a small ring of cells that take new indices as the content moves.
 * OnCreate measures the item and makes the cells, and SetItemCount sizes the content. Refresh,
 * which also runs on each Scrolled signal, gets the index window from Range, lets Wrap and Place
 * move each cell, and calls the callback for valid indices. After the cells are numbered, an index
 * changes only by whole multiples of the cell count, so no two cells share one.
 */
#include "framework/ui/widgets/LoopList.h"

#include "engine/ui/ScrollView.h"

namespace market {

REGISTER_COMPONENT(LoopList);

namespace {

constexpr Vec2 kTopLeft{0, 1};

// Under the default rounding mode a half goes to the even neighbour: 1.5 and 2.5 both give 2.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

void PinTopLeft(Node& node) {
  // Read before the anchors change and set again after, so the node keeps its size whatever they
  // do to it.
  const Vec2 size = node.Size();
  node.SetAnchors({kTopLeft, kTopLeft});
  node.SetPivot(kTopLeft);
  node.SetSize(size);
  node.SetAnchoredPosition({});
}

}  // namespace

void LoopList::Configure(const Attributes& attributes) {
  attributes.Read("item", _itemPath);
  attributes.Read("count", _constraintCount);
  attributes.Read("padding", _padding);
  attributes.Read("spacing", _spacing);
  if (_constraintCount < 1) attributes.Fail("count must be at least 1");
}

void LoopList::OnCreate() {
  _scroll = &Find<ScrollView>("");
  _itemPrefab = &Find(_itemPath);
  _itemPrefab->SetActive(false);
  _cellSize = _itemPrefab->Size() * _itemPrefab->Scale();
  // Range and CoverViewport divide by the pitch, which is built on this size.
  if (_cellSize.x <= 0 || _cellSize.y <= 0) throw std::runtime_error(_itemPrefab->Path() + " needs a size");
  PinTopLeft(_scroll->Content());
  CoverViewport();
  _scroll->Scrolled.Connect(*this, &LoopList::Refresh);
}

void LoopList::OnResize() {
  // A resize can come before OnCreate has found the scroll view.
  if (!_scroll) return;
  // The viewport takes its new size after this node.
  Stage::Get().RequestLayout(Guard([this] {
    SetItemCount(_itemCount);
    Refresh();
  }));
}

void LoopList::SetItemCount(int count) {
  _itemCount = count;
  // Rounds up, so a part-filled row still gets its space: 7 items at 3 a row need (7 + 2) / 3 = 3
  // rows.
  const int layers = (count + _constraintCount - 1) / _constraintCount;
  const Vec2 margins{_padding.left + _padding.right, _padding.top + _padding.bottom};
  // Each pitch includes a spacing, but none follows the last layer.
  const Vec2 needed = margins + Pitch() * static_cast<float>(layers) - _spacing;
  const Vec2 view = _scroll->Viewport().Size();
  _scroll->Content().SetSize(_scroll->Horizontal() ? Vec2{needed.x, view.y} : Vec2{view.x, needed.y});
}

void LoopList::Refresh() {
  CoverViewport();
  const auto [first, last] = Range();
  // By position, since a callback may refresh the list again.
  for (size_t i = 0; i < _cells.size(); ++i) {
    Wrap(_cells[i], first, last);
    const Cell cell = _cells[i];
    Place(cell);
    cell.node->SetActive(JudgeIdValid(cell.index));
    if (JudgeIdValid(cell.index)) Invoke(_itemCallBack, *cell.node, cell.index);
  }
}

void LoopList::LocationTo(int index) {
  Node& content = _scroll->Content();
  // The index counts layers, not items: in a grid with 3 a row, item 7 is in row 2.
  const Vec2 at = content.AnchoredPosition(), offset = Pitch() * static_cast<float>(index);
  _scroll->StopMovement();
  content.SetAnchoredPosition(_scroll->Horizontal() ? Vec2{-offset.x, at.y} : Vec2{at.x, offset.y});
}

Node* LoopList::GetItemIndex(int index) const {
  const auto cell = std::ranges::find(_cells, index, &Cell::index);
  return cell == _cells.end() ? nullptr : cell->node;
}

std::pair<int, int> LoopList::Range() const {
  const Vec2 at = _scroll->Content().AnchoredPosition(), view = _scroll->Viewport().Size();
  const auto index = [&](float distance, float pitch) { return RoundHalfEven(distance / pitch) * _constraintCount; };
  if (_scroll->Horizontal()) {
    return {index(_cellSize.x - at.x, Pitch().x), index(view.x - at.x + _cellSize.x, Pitch().x) - 1};
  }
  // With cells 100 high, no spacing, one a row and a view of 300, scrolling to 260 gives
  // round(1.6) = 2 to round(6.6) - 1 = 6.
  return {index(at.y - _cellSize.y, Pitch().y), index(at.y + view.y + _cellSize.y, Pitch().y) - 1};
}

// More cells are needed only if the window has grown.
void LoopList::CoverViewport() {
  const Vec2 view = _scroll->Viewport().Size();
  // Two layers beyond the view cover the ones partly scrolled in at either end.
  const float layers = std::ceil(_scroll->Horizontal() ? view.x / Pitch().x : view.y / Pitch().y) + 2;
  const int needed = _constraintCount * static_cast<int>(layers);
  if (std::ssize(_cells) >= needed) return;
  while (std::ssize(_cells) < needed) {
    Node& cell = _itemPrefab->Copy(_scroll->Content());
    PinTopLeft(cell);
    _cells.push_back({0, &cell});
  }
  // A larger ring changes the step of Wrap, so all cells are numbered afresh to keep their indices
  // distinct.
  for (int i = 0; i < needed; ++i) _cells[i].index = i;
}

// Moves the index by whole turns of the ring: with 5 cells and a window of 2 to 6, index 0 becomes
// 5.
void LoopList::Wrap(Cell& cell, int first, int last) const {
  const int before = cell.index, cycle = static_cast<int>(_cells.size());
  while (cell.index < first) cell.index += cycle;
  while (cell.index > last) cell.index -= cycle;
  if (cell.index > before) cell.node->BringToFront();
  if (cell.index < before) cell.node->SendToBack();
}

void LoopList::Place(const Cell& cell) const {
  // In a vertical grid with 3 a row, index 7 gives layer 2 and across 1, the second cell of the
  // third row.
  const auto layer = static_cast<float>(cell.index / _constraintCount);
  const auto across = static_cast<float>(cell.index % _constraintCount);
  const Vec2 offset = Pitch() * (_scroll->Horizontal() ? Vec2{layer, across} : Vec2{across, layer});
  cell.node->SetAnchoredPosition({_padding.left + offset.x, -offset.y - _padding.top});
  cell.node->SetName(Format("Item_{0}", cell.index));
}

}  // namespace market
