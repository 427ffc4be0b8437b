/*
 * Deals the shop's shelf records out to the shelf units in the scene, and answers events and taps
 * on them. InitUI gathers the units once; from then on ReInitGoodsShelf deals the shelves again,
 * UpdateShelf redraws the units and then sets the markers, and the add and sub events play effects
 * on cells of the centred unit. The markers and the jump to a locked cell search through
 * FirstCell, which walks unit ids upwards from 1. Separately, LateUpdate works out what can be
 * seen, and for that _units must stay ordered from front to back.
 */
#include "shopfloor/shelves/GoodsShelfView.h"

#include "framework/ui/UIManager.h"
#include "model/customers/CustomerManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "panels/capacity/Panel_UnlockCell.h"
#include "panels/stock/cart/Panel_GoodInfo.h"
#include "shopfloor/floor/Panel_Shop.h"
#include "shopfloor/hud/Panel_Main.h"
#include "shopfloor/shelves/GoodsShelfCellItem.h"
#include "shopfloor/shelves/GoodsShelfItem.h"
#include "shopfloor/shelves/GoodsShelfShadowItem.h"
#include "shopfloor/shelves/ShelfEffects.h"
#include "tutorial/GuideManager.h"

namespace market {
namespace {

constexpr std::array<int, 3> kShelfTypes{kNormalShelf, kRefrigeratedShelf, kFrozenShelf};
constexpr float kSideFadeTime = 0.5f;
// How far a unit's shadow and ornaments reach beyond its body.
constexpr float kOverhang = 24;

std::string NameOf(const GoodsShelfItem& unit) {
  switch (unit.GoodsShelfType) {
    case kNormalShelf: return Format("货柜{0}", unit.GoodsShelfId);
    case kRefrigeratedShelf: return Format("保鲜{0}", unit.GoodsShelfId);
    default: return Format("冷冻{0}", unit.GoodsShelfId);
  }
}

// Frees the cell of a good that the tutorial is about to have the player put on.
void TakeOffShelf(int goodId, int type, bool backToCart) {
  if (const CellPtr cell = ShopManager::Instance().GetGoodsShelfGood(goodId, type)) {
    if (backToCart) CartManager::Instance().AddGoodToCart(goodId, cell->Count);
    ShopManager::Instance().SubGoodFromShelf(*cell);
  }
  // Raised even when the good stood on no shelf, so a freezing upgrade made just before the call
  // is redrawn too.
  Raise(Events::UpdateShelf);
}

}  // namespace

REGISTER_COMPONENT(GoodsShelfView);
REGISTER_COMPONENT(GoodsShelfShadowItem);

// InitGoodsShelf must come before the two data calls, which walk the _units it fills. The
// listeners are added last, so an UpdateShelf raised during set-up is not heard here; the direct
// UpdateGoodsShelf call does the first drawing.
void GoodsShelfView::InitUI() {
  _ctrl = &Find<GoodsShelfCtrl>("");
  _effects = &InitView<ShelfEffects>("Effects");
  InitGoodsShelf();
  RegisterGuides();
  InitGoodsShelfData();
  UpdateGoodsShelf();

  Listen(Events::ReInitGoodsShelf, &GoodsShelfView::InitGoodsShelfData);
  Listen(Events::UpdateShelf, &GoodsShelfView::UpdateGoodsShelf);
  Listen(Events::AddGoodToGoodsShelf, &GoodsShelfView::AddGoodToGoodsShelf);
  Listen(Events::SubGoodFromGoodsShelf, &GoodsShelfView::SubGoodFromGoodsShelf);
}

void GoodsShelfView::InitGoodsShelf() {
  for (int zone = 0; zone < GoodsShelfCtrl::kZoneCount; ++zone) {
    // Inactive units are gathered too: this runs once, and a unit hidden for lack of shelves may
    // get some at a later ReInitGoodsShelf.
    _itemsInZone[zone] = Find(Format("Zone{0}", zone + 1)).GetAllBelow<GoodsShelfItem>(Inactive::Include);
    for (GoodsShelfItem* unit : _itemsInZone[zone]) {
      unit->OnClickShelfCell = Guard(&GoodsShelfView::OnClickShelfCell);
      unit->OnCellsCreated = Guard(&GoodsShelfView::OnCellsCreated);
      _units.push_back(unit);
    }
  }
  _shadowItems = Find("ZoneShadow").GetAllBelow<GoodsShelfShadowItem>();

  _sides = {
      {{&Find("Button_Left"), "Button_Left/Text_Left", -1}, {&Find("Button_Right"), "Button_Right/Text_Right", 1}}};
  for (const SideButton& side : _sides) {
    Bind(side.button->Name(), [this, dir = side.dir] { _ctrl->ToNextGoodsShelf(dir); });
  }
}

// These steps get no widget to point at, only a callback, which GuideManager hands to the step as
// it enters it.
void GoodsShelfView::RegisterGuides() {
  Guides().RegisterGuide(GuideIds::kEmptyCellTalk, nullptr, nullptr, [] {
    CustomerManager::Instance().SettledList().clear();
    TakeOffShelf(GuideIds::kStarterGood, kNormalShelf, false);
  });
  Guides().RegisterGuide(GuideIds::kFirstCellTalk, nullptr, nullptr,
                         [] { TakeOffShelf(GuideIds::kStarterGood, kNormalShelf, true); });
  Guides().RegisterGuide(GuideIds::kFrozenCellTalk, nullptr, nullptr, [] {
    // The next step points at the first frozen cell, and could never end on a locked one.
    ShopManager& shop = ShopManager::Instance();
    if (shop.GetFreezingInfo().current == 0) shop.UpgradeFreezing();
    TakeOffShelf(GuideIds::kFrozenGood, kFrozenShelf, true);
  });
}

// Units take the shelves of their type in pairs.
void GoodsShelfView::InitGoodsShelfData() {
  for (GoodsShelfItem* unit : _units) {
    const std::vector<ShelfPtr>& shelves = ShopManager::Instance().Data().Shelves(unit->GoodsShelfType);
    // Ids start at 1. With five shelves, unit 2 takes indexes 2 and 3, unit 3 starts at 4 and
    // finds no partner, so it becomes single, and unit 4 would start at 6 and is hidden.
    const size_t first = 2 * (unit->GoodsShelfId - 1);
    if (first + 1 < shelves.size()) {
      unit->InitDoubleShelf(shelves[first], shelves[first + 1]);
    } else if (first < shelves.size()) {
      unit->InitSingleShelf(shelves[first]);
    } else {
      unit->Hide();
    }
  }
  // The shadows must follow what the units have just become: double, single or hidden.
  SwitchZone(_showZoneId);
}

// The markers and the replenish button found no cell to go by until now.
void GoodsShelfView::OnCellsCreated() {
  // Units report one by one; a report that comes while another unit is still creating raises
  // nothing.
  if (std::ranges::none_of(_units, &GoodsShelfItem::Creating)) Raise(Events::UpdateShelf);
}

void GoodsShelfView::SwitchZone(int zoneId) {
  _showZoneId = zoneId == 1 || zoneId == 2 ? zoneId : kColdZone;
  const Units& shown = _itemsInZone[_showZoneId - 1];
  // The zones share one row of shadows, paired with units by index, so a zone needs at least as
  // many units as there are shadows.
  for (size_t i = 0; i < _shadowItems.size(); ++i) _shadowItems[i]->SetShadow(shown[i]->Active(), shown[i]->Single());
  for (GoodsShelfItem* cold : _itemsInZone[kColdZone - 1]) cold->SetSpecialMask(_showZoneId != kColdZone);
}

// ---- Redrawing

void GoodsShelfView::UpdateGoodsShelf() {
  // Units redraw before the markers go on. The two calls below only switch markers on, so nothing
  // in this class takes an old one off.
  for (GoodsShelfItem* unit : _units) unit->UpdateShelf();
  ShowPutonNewGood();
  ShowUnlock();
}

void GoodsShelfView::ShowPutonNewGood() {
  std::vector<int> zones;
  for (const int type : kShelfTypes) {
    if (!CartManager::Instance().ExistNotlistInCart(type)) continue;
    GoodsShelfCellItem* cell = FirstCell(type, &GoodsShelfItem::GetFirstNoneItem);
    if (!cell) continue;
    cell->ShowPutonNew(true);
    const int zoneId = ZoneOf(*cell->node().GetAbove<GoodsShelfItem>());
    if (std::ranges::count(zones, zoneId) == 0) zones.push_back(zoneId);
  }
  // Raised with an empty list as well, which tells listeners that no zone has a new good to put
  // on.
  Raise(Events::UpdateNewLable, zones);
}

void GoodsShelfView::ShowUnlock() {
  for (const int type : kShelfTypes) {
    if (GoodsShelfCellItem* cell = FirstCell(type, &GoodsShelfItem::GetFirstLockItem)) cell->ShowUnlock(true);
  }
}

GoodsShelfView::Replenishment GoodsShelfView::GetReplenishmentItem() {
  for (SideButton& side : _sides) ShowSideGoodsShelfInfo(side);
  GoodsShelfItem* unit = CentredUnit();
  return {unit, unit ? unit->GetReplenishmentItem() : nullptr};
}

// A side button names the unit that it leads to, and fades out when there is none. The first lessons, on the training
// shop, keep the player on the unit that they talk about.
void GoodsShelfView::ShowSideGoodsShelfInfo(SideButton& side) {
  Node& button = *side.button;
  if (Guides().IsInitialGuide) return button.SetActive(false);

  const Node* next = _ctrl->GetNextGoodsShelf(side.dir);
  button.SetInteractable(next != nullptr);
  if (next) {
    // A fade left running would deactivate the button at its end, although it leads somewhere
    // again.
    side.fade.Stop();
    button.SetActive(true);
    button.SetOpacity(1);
    SetText(side.labelPath, NameOf(next->Find<GoodsShelfItem>("")));
  } else if (button.Active() && !side.fade.Running()) {
    side.fade = Play(FadeTo(button, 0, kSideFadeTime).Then([&button] { button.SetActive(false); }));
  }
}

// Nearly all of the 144 cells are off the screen or behind another unit. Those are not drawn.
void GoodsShelfView::HideUnseenUnits() {
  const Rect screen = node().CanvasRect();
  std::vector<Rect> covers;
  const GoodsShelfItem::InSight inSight = [&](const Rect& rect) {
    // Only the part on the screen has to be covered. It is empty when the body lies outside and
    // just the overhang reaches in: a rect ending 10 left of the screen still reaches 14 into it,
    // so it is drawn without asking the covers.
    const Rect part = rect.Intersection(screen);
    const auto hides = [&](const Rect& cover) { return cover.Contains(part.min) && cover.Contains(part.max); };
    // One cover must hide the whole part by itself; a rect hidden only by two covers together is
    // still drawn.
    return rect.Grown(kOverhang).Overlaps(screen) && (part.Empty() || std::ranges::none_of(covers, hides));
  };
  for (GoodsShelfItem* unit : _units) {
    if (!unit->Active()) continue;
    unit->DrawOnly(inSight);
    // Added after the unit's own DrawOnly, so that a unit never hides itself, only those behind
    // it. A unit whose parent is partly faded lets them show through and is no cover.
    if (unit->node().Parent()->Opacity() == 1) covers.push_back(unit->Body().CanvasRect());
  }
}

// ---- Taps and effects

void GoodsShelfView::OnClickShelfCell(CellPtr cell) {
  if (cell->IsEmpty()) return Hud().ShowShopCart(cell);
  UI().ShowPanel<Panel_GoodInfo>([cell](Panel_GoodInfo& panel) { panel.SetGood(cell, true); });
}

void GoodsShelfView::JumpToFirstUnlock(int type) {
  const GoodsShelfCellItem* cell = FirstCell(type, &GoodsShelfItem::GetFirstLockItem);
  if (!cell) return;
  const GoodsShelfItem& unit = *cell->node().GetAbove<GoodsShelfItem>();
  // The zone comes first, because a sibling index tells a unit only from others under the same
  // parent.
  node().GetAbove<Panel_Shop>()->SwitchZone(ZoneOf(unit));
  // Passes the unit's own type rather than the argument, since GetShelfItem takes an unknown type
  // for frozen and the dialog would get the unknown number.
  _ctrl->ShowGoodsShelf(unit.node().SiblingIndex(), [type = unit.GoodsShelfType] { OfferUnlock(type); });
}

void GoodsShelfView::OfferUnlock(int type) {
  UI().ShowPanel<Panel_UnlockCell>([type](Panel_UnlockCell& dialog) { dialog.SetUnlock(type); });
}

void GoodsShelfView::AddGoodToGoodsShelf(int goodsShelfId, int position) {
  if (const GoodsShelfCellItem* cell = CellOnView(goodsShelfId, position)) _effects->CreateGoodAdd(*cell);
}

void GoodsShelfView::SubGoodFromGoodsShelf(int goodsShelfId, int position) {
  const GoodsShelfCellItem* cell = CellOnView(goodsShelfId, position);
  if (!cell) return;
  _effects->CreateGoodSub(*cell);
  // CentredUnit cannot be null here, as CellOnView found the cell through it.
  _effects->CreateFlyToBasket(*CentredUnit(), *cell);
}

// ---- Finding

GoodsShelfItem* GoodsShelfView::GetShelfItem(int id, int type) const {
  if (type != kNormalShelf && type != kRefrigeratedShelf) type = kFrozenShelf;
  for (GoodsShelfItem* unit : _units) {
    if (unit->GoodsShelfId == id && unit->GoodsShelfType == type) return unit;
  }
  return nullptr;
}

int GoodsShelfView::ZoneOf(const GoodsShelfItem& unit) const {
  const auto holds = [&](const Units& units) { return std::ranges::count(units, &unit) > 0; };
  return static_cast<int>(std::ranges::find_if(_itemsInZone, holds) - _itemsInZone.begin()) + 1;
}

GoodsShelfCellItem* GoodsShelfView::FirstCell(int type, CellSearch search) const {
  // The walk ends at the first id without a unit, so a gap in a type's ids would cut off the units
  // after it.
  for (int id = 1; const GoodsShelfItem* unit = GetShelfItem(id, type); ++id) {
    if (GoodsShelfCellItem* cell = (unit->*search)()) return cell;
  }
  return nullptr;
}

GoodsShelfItem* GoodsShelfView::CentredUnit() const {
  const Node* position = _ctrl->GetGoodsShelf();
  return position ? position->Get<GoodsShelfItem>() : nullptr;
}

GoodsShelfCellItem* GoodsShelfView::CellOnView(int goodsShelfId, int position) const {
  const GoodsShelfItem* unit = node().ActiveInTree() ? CentredUnit() : nullptr;
  return unit ? unit->GetCellItem(goodsShelfId, position) : nullptr;
}

}  // namespace market
