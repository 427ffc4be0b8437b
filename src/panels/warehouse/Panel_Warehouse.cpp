/*
 * Shows the stock of one section at a time as a grid of racks, and moves a box into the cart when
 * a cell is tapped. LinesOf() sorts lines into sections by their supplier's dealer, and both the
 * grid and the tab badges draw on it. InitWarehouse() is the full redraw, run on show, on the
 * refresh event and after a move. It goes through SelectButton(), which stores the section and
 * fills the _selectList that the racks read. The flying box is decoration and starts only after
 * the move is done.
 */
#include "panels/warehouse/Panel_Warehouse.h"

#include "engine/text/Text.h"
#include "framework/ui/widgets/ButtonSelect.h"
#include "model/config/JsonManager.h"
#include "model/core/Lists.h"
#include "model/goods/DealerManager.h"
#include "model/stock/CartManager.h"
#include "model/stock/WarehouseManager.h"
#include "panels/capacity/Panel_CartCapacity.h"
#include "panels/capacity/Panel_WarehouseCapacity.h"
#include "panels/stock/cart/CapacityBar.h"
#include "panels/warehouse/WarehouseItem.h"
#include "shopfloor/hud/Panel_Main.h"
#include "tutorial/GuideIds.h"
#include "tutorial/GuideManager.h"

namespace market {

REGISTER_PANEL(Panel_Warehouse);

namespace {

constexpr int kSectionCount = 5;
constexpr int kFrozenSection = 5;
constexpr int kCartBoxPictures = 3;
constexpr int kLargestBadge = 99;
constexpr float kFlyInterval = 0.5f, kFlyTime = 1, kFadeTime = 0.5f;

constexpr char kGrid[] = "Content/Scroll_Warehouse";
constexpr char kCart[] = "Content/Button_WarehouseCart";
constexpr char kFlyItem[] = "Content/FlyContent/FlyItem";

std::vector<StockLinePtr> LinesOf(int section) {
  const WarehouseData* data = WarehouseManager::Instance().Data();
  // The filter works on its own vector, so the erasing below leaves the warehouse's list whole.
  // Without warehouse data the result is empty.
  std::vector<StockLinePtr> lines = data ? data->GoodList : std::vector<StockLinePtr>();
  std::erase_if(lines, [&](const StockLinePtr& line) {
    const Dealer* dealer = Tables().GetDealer(line->Good()->Goods_Supplier);
    // A line whose supplier has no dealer belongs to no section, and so appears in neither grid
    // nor badge.
    return !dealer || dealer->Relation_WarehouseValue != section;
  });
  return lines;
}

}  // namespace

void Panel_Warehouse::InitUI() {
  _warehouseCapacity = &InitView<CapacityBar>("Content/Progress_WarehouseCapacity");
  _warehouseCapacity->Init(
      {.text = "Text_WarehouseCapacity", .button = "Button_WarehouseDilatation", .x = 128, .xAtTopLevel = 222},
      [] { UI().ShowPanel<Panel_WarehouseCapacity>(); });
  _cartCapacity = &ViewOn<CapacityBar>(Find(kCart).Find("Progress_WarehouseCartCapacity"));
  _cartCapacity->Init(
      {.text = "Text_WarehouseCartCapacity", .button = "Button_WarehouseCartDilatation", .x = 0, .xAtTopLevel = 50},
      [] { UI().ShowPanel<Panel_CartCapacity>(); });
  Bind("Content/Button_Close", &Panel_Warehouse::Park);
  Bind(kCart, [] { Hud().ShowWarehouseCart(); });
  for (int section = 1; section <= kSectionCount; ++section) {
    Bind(*SectionTab(section).Get<Button>(), [this, section] {
      // Only a tap on a tab rewinds the grid. InitWarehouse() calls SelectButton() directly, so a
      // redraw after a move asks for no rewind.
      Find<LoopList>(kGrid).LocationTo(0);
      SelectButton(section);
    });
  }
  // The pool starts with the scene's own item, which also serves as the pattern for copies.
  _flyPool = {&Find(kFlyItem)};
}

void Panel_Warehouse::OnShow() {
  StockPage::OnShow();
  _selectType = 1;
  InitWarehouse();
  DealerUnlock();
  ListenWhileShown(Events::RefreshWarehouse, &Panel_Warehouse::InitWarehouse);
  ListenWhileShown(Events::DealerUnlock, &Panel_Warehouse::DealerUnlock);
}

Node& Panel_Warehouse::SectionTab(int section) const {
  return Find(Format("Content/SelectGroup/Button_Warehouse{0}", section));
}

void Panel_Warehouse::DealerUnlock() {
  for (int section = 1; section <= kSectionCount; ++section) {
    SectionTab(section).SetActive(DealerManager::Instance().GetWarehouseUnlock(section));
  }
}

void Panel_Warehouse::InitWarehouse() {
  // During this guide step the frozen section is forced. SelectButton() stores it in _selectType,
  // so later redraws stay there after the step ends.
  SelectButton(Guides().CurrentGuidingId == GuideIds::kWarehouseFrozen ? kFrozenSection : _selectType);
  ShowSectionBadges();
  const CartManager& cart = CartManager::Instance();
  _warehouseCapacity->Show(WarehouseManager::Instance());
  _cartCapacity->Show(cart);
  for (int box = 1; box <= kCartBoxPictures; ++box) {
    // With two boxes in the cart, pictures 1 and 2 show and 3 is hidden. From three boxes up, all
    // are shown.
    Find(kCart).Find(Format("Image_CartBox{0}", box)).SetActive(cart.GetBoxCount() >= box);
  }
}

void Panel_Warehouse::ShowSectionBadges() {
  for (int section = 1; section <= kSectionCount; ++section) {
    const std::vector<StockLinePtr> lines = LinesOf(section);
    const int boxes = SumOf(lines, &WarehouseGoodData::BoxCount);
    Node& badge = SectionTab(section).Find(Format("Image_Warehouse{0}Count", section));
    // The badge depends on lines, not boxes, so a section with nothing but loose pieces still
    // shows one, reading 0. The text reads 99 at 99 boxes and 99+ from 100.
    badge.SetActive(!lines.empty());
    badge.Find<Text>(Format("Text_Warehouse{0}Count", section))
        .SetText(boxes > kLargestBadge ? "99+" : std::to_string(boxes));
  }
}

void Panel_Warehouse::SelectButton(int section) {
  _selectType = section;
  for (int tab = 1; tab <= kSectionCount; ++tab) SectionTab(tab).Get<ButtonSelect>()->SetSelect(tab == section);

  _selectList = LinesOf(section);
  // Rounds up to whole racks: 13 lines in racks of 12 give (13 + 11) / 12 = 2, and 12 lines give
  // 1. No lines give 0, which is raised to 1 below so that an empty section still shows a rack,
  // with its cells hidden.
  const int racks = (static_cast<int>(_selectList.size()) + WarehouseItem::kCellCount - 1) / WarehouseItem::kCellCount;
  Find<LoopList>(kGrid).Fill<WarehouseItem>(std::max(racks, 1), [this](WarehouseItem& rack, int index) {
    rack.InitItem(index, _selectList, Guard(&Panel_Warehouse::OnClickCellGoodItem));
  });
}

// `line` is taken by value, because InitWarehouse() refills _selectList and the cells before
// CreateFlyItem() needs it.
void Panel_Warehouse::OnClickCellGoodItem(WarehouseCellItem& cell, StockLinePtr line) {
  CartManager& cart = CartManager::Instance();
  // The warehouse gives up whole boxes only, so loose pieces must not turn into a box in the cart.
  if (line->BoxCount() <= 0) return;
  // The guide step skips the capacity test, so a full cart can't block the tutorial.
  if (Guides().CurrentGuidingId == GuideIds::kWarehouseMove || cart.JudgeCapacity(1)) {
    // Read before the redraw, after which this cell may show another good or be hidden.
    const Vec2 from = cell.node().CanvasPosition();
    cart.MoveBox(line->GoodId, StockRoom::Cart);
    InitWarehouse();
    Raise(Events::UpdateShelf);
    CreateFlyItem(from, line);
  } else {
    ShowTip("推车容量不足");
  }
  Raise(Events::HighLightClick);
}

void Panel_Warehouse::CreateFlyItem(Vec2 from, StockLinePtr line) {
  // At most one box takes off in each half second. A faster tap skips the flight, though its box
  // has already moved.
  if (std::exchange(_justFlown, true)) return;
  After(kFlyInterval, [this] { _justFlown = false; });

  // A flight lasts 1.5 seconds with its fade, so several can be in the air at once. A copy is made
  // when none is idle.
  if (_flyPool.empty()) _flyPool.push_back(&Find(kFlyItem).Copy(Find("Content/FlyContent")));
  Node& item = *_flyPool.back();
  _flyPool.pop_back();
  // The last flight left the item faded out and inactive. This restores the opacity, and
  // InitCell() activates it again.
  item.SetOpacity(1);
  item.SetCanvasPosition(from);
  ViewOn<WarehouseCellItem>(item).InitCell(std::move(line));
  Play(Sequence()
           .Append(MoveOnCanvasTo(item, Find(kCart).Find("CartCenter").CanvasPosition(), kFlyTime))
           .Append(FadeTo(item, 0, kFadeTime))
           .Call([this, &item] {
             item.SetActive(false);
             // The item goes back only when its sequence is over, so no item in flight is handed
             // out twice.
             _flyPool.push_back(&item);
           }));
}

}  // namespace market
