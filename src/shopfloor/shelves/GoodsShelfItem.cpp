/*
 * Builds the cells of a shelf unit, binds them to one or two shelves and answers searches among
 * them. ShowShelves stores the shelves, on which the layout and the number of cells depend, and
 * the first call starts a routine that loads the template and adds a cell per frame. While it runs
 * CellsInUse is 0, which keeps updates and searches away from cells without data. Later calls
 * reuse the cells and move them between the layouts.
 */
#include "shopfloor/shelves/GoodsShelfItem.h"

#include "engine/assets/Assets.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/ui/widgets/ProgressBar.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "shopfloor/shelves/GoodItemGroup.h"
#include "shopfloor/shelves/GoodsShelfCellItem.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

constexpr int kCellCount = GoodsShelfData::kCellCount;
constexpr char kCellLocation[] = "Assets/Arts/Prefabs/Others/Widget/{0}";
constexpr char kStackLocation[] = "Assets/Arts/Prefabs/Others/GoodItem/GoodItem_{0}";

}  // namespace

REGISTER_COMPONENT(GoodsShelfItem);

void GoodsShelfItem::Configure(const Attributes& attributes) {
  attributes.Read("id", GoodsShelfId);
  attributes.Read("type", GoodsShelfType);
  attributes.Read("cell", _cellName);
  attributes.Read("shelfwidth", _shelfWidth);
  // Positions run along each row before the next: with two rows of three, index 4 is the middle of
  // the second row. Cell indices are taken modulo six into this list, hence the check on its size.
  for (const float y : attributes.Get<std::vector<float>>("rows")) {
    for (const float x : attributes.Get<std::vector<float>>("columns")) _cellPositions.push_back({x, y});
  }
  if (_cellPositions.size() != kCellCount) attributes.Fail("rows and columns must make six cells");
}

void GoodsShelfItem::ShowShelves(std::vector<ShelfPtr> shelves) {
  // Has to come first, since Single, Body and CellsWanted all read it.
  _shelves = std::move(shelves);
  SetActive(true);
  if (Node* single = node().TryFind("Single")) single->SetActive(Single());
  SetShown("Double", !Single());

  // When a double unit becomes single, the surplus cells stay under the double layout, which has
  // just been hidden.
  for (int i = 0; i < std::min(CellsMade(), CellsWanted()); ++i) PlaceCell(i);
  // The running routine picks up the new number and draws at its end, so a second one must not
  // start.
  if (_create) return;
  if (_cells.empty()) {
    Start(CreateCells());
    return;
  }
  // A unit that is already on view gains its second shelf at once.
  while (CellsMade() < CellsWanted()) AddCell();
  UpdateShelf();
}

void GoodsShelfItem::Hide() {
  // The cells themselves are kept and serve the next ShowShelves.
  _shelves.clear();
  SetActive(false);
}

Routine GoodsShelfItem::CreateCells() {
  _create = true;
  ResourcesManager::Instance().LoadAsync<Template>(Format(kCellLocation, _cellName), *this,
                                                   [this](TemplatePtr loaded) { _cellTemplate = std::move(loaded); });
  co_await Until([this] { return _cellTemplate != nullptr; });
  // The unit may be bound anew meanwhile, so what is wanted is read afresh each frame.
  co_await NextFrame();
  while (CellsMade() < CellsWanted()) {
    AddCell();
    co_await NextFrame();
  }
  // Must be cleared before the update, which would otherwise find no cells in use and return. The
  // callback comes last, so its receiver meets cells already bound.
  _create = false;
  UpdateShelf();
  Invoke(OnCellsCreated);
}

void GoodsShelfItem::AddCell() {
  const int index = CellsMade();
  Node& cell = _cellTemplate->Instantiate(Body());
  // Numbers count from 1: index 7 is the second cell of the second shelf and ends in _2_2.
  cell.SetName(Format("{0}_{1}_{2}", _cellName, index / kCellCount + 1, index % kCellCount + 1));
  // PlaceCell finds the cell through this list, so it must be added first.
  _cells.push_back(&ViewOn<GoodsShelfCellItem>(cell));
  PlaceCell(index);
}

void GoodsShelfItem::PlaceCell(int index) {
  GoodsShelfCellItem& cell = *_cells[index];
  // With a shelf width of 600, cells 0 to 5 shift by -300 and cells 6 to 11 by 300; a single shelf
  // stays centred.
  const float shelfX = Single() ? 0 : (index < kCellCount ? -_shelfWidth : _shelfWidth) / 2;
  if (cell.node().Parent() != &Body()) cell.node().SetParent(Body());
  cell.node().SetPosition(_cellPositions[index % kCellCount] + Vec2{shelfX, 0});
  // Follows the positioning, because the stack copies the cell's position at this moment.
  cell.SetParent(Body().Find(kGoodsContent));
  // Which guide the first cell serves depends on the layout, so it registers again whenever it is
  // placed.
  if (index == 0) RegisterGuides();
}

void GoodsShelfItem::RegisterGuides() {
  const auto highlightFirstCell = [this](int guideId) { Guides().RegisterGuide(guideId, _cells.front(), nullptr); };
  if (GoodsShelfId == 1 && Single()) highlightFirstCell(GuideIds::kFirstCell);
  if (GoodsShelfId == 3 && !Single()) highlightFirstCell(GuideIds::kTrainingCell);
  if (GoodsShelfId == 1 && GoodsShelfType == kFrozenShelf) highlightFirstCell(GuideIds::kFrozenCell);
}

void GoodsShelfItem::UpdateShelf() {
  if (CellsInUse() == 0) return;
  int count = 0, capacity = 0;
  for (int i = 0; i < CellsInUse(); ++i) {
    const CellPtr& data = _shelves[i / kCellCount]->GoodsList[i % kCellCount];
    _cells[i]->InitItem(*this, data);
    // Empty cells are drawn but add no capacity. Cells at 5 of 10 and 10 of 10 fill the bar to
    // 0.75, however many others are empty; with no goods at all it is 0 without dividing.
    if (data->IsEmpty()) continue;
    count += data->Count;
    capacity += data->Capacity;
  }
  auto& stockBar = Find<ProgressBar>("ProgressBar_Shelf");
  stockBar.SetProgress(capacity > 0 ? static_cast<float>(count) / static_cast<float>(capacity) : 0);
  stockBar.SetActive(ShopManager::Instance().GetAIUseState(AIFeature::ShowGoodsShelfProportion));
}

void GoodsShelfItem::DrawOnly(const InSight& inSight) {
  const bool seen = inSight(Body().CanvasRect());
  // What is not drawn cannot be touched either, and the search for what a finger is on need not go through it.
  node().SetOpacity(seen ? 1 : 0);
  node().SetTakesInput(seen);
  // Cells of an unseen unit keep their old state, which is brought up to date once the unit is in
  // sight again.
  if (!seen) return;
  for (int i = 0; i < CellsInUse(); ++i) _cells[i]->SetDrawn(inSight(_cells[i]->node().CanvasRect()));
}

template <class Test>
GoodsShelfCellItem* GoodsShelfItem::FirstCell(Test test) const {
  // Goes through the first shelf and then the second, each row by row, so "first" means in that
  // order.
  for (int i = 0; i < CellsInUse(); ++i) {
    if (test(*_cells[i]->Data())) return _cells[i];
  }
  return nullptr;
}

GoodsShelfCellItem* GoodsShelfItem::GetCellItem(int goodsShelfId, int position) const {
  // Compares the shelf id in the cell's data, as a double unit holds cells of two shelves.
  return FirstCell([=](const auto& cell) { return cell.GoodsShelfId == goodsShelfId && cell.PositionId == position; });
}

GoodsShelfCellItem* GoodsShelfItem::GetReplenishmentItem() const {
  return FirstCell([](const auto& cell) {
    // Wants a cell that has a good, has room for more, and whose good is in the cart.
    return !cell.IsEmpty() && cell.Count < cell.Capacity && CartManager::Instance().ExistInCart(cell.GoodId);
  });
}

GoodsShelfCellItem* GoodsShelfItem::GetFirstNoneItem() const {
  return FirstCell([](const auto& cell) { return !cell.Lock && cell.IsEmpty(); });
}

GoodsShelfCellItem* GoodsShelfItem::GetFirstLockItem() const {
  return FirstCell([](const auto& cell) { return cell.Lock; });
}

void GoodsShelfItem::CreateGood(int goodId, std::function<void(GoodItemGroup*)> callback) {
  const auto build = [this, callback = std::move(callback)](const TemplatePtr& stack) {
    if (!stack) ShowTip("该商品没有预制体");
    // The body is looked up when the template arrives, so the stack goes into the layout in use by
    // then.
    callback(stack ? &ViewOn<GoodItemGroup>(stack->Instantiate(Body().Find(kGoodsContent))) : nullptr);
  };
  const std::string location = Format(kStackLocation, goodId);
  // For a missing template the callback runs before this method returns, so callers must have
  // their state ready beforehand, as SetGood does with _goodId.
  if (!Assets::Get().Contains(location)) return build(nullptr);
  ResourcesManager::Instance().LoadAsync<Template>(location, *this, build);
}

}  // namespace market
