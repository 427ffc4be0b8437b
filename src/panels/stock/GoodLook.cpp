/*
 * Holds the drawing shared by views that present a good: icon, name, profit grade, prices and
 * zone. The functions keep no state and find their targets by node name, so a view must have the
 * nodes that a function asks for. ShowInRow builds on two of the others and then lines up the
 * marks.
 */
#include "panels/stock/GoodLook.h"

#include <array>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/util/Util.h"
#include "model/goods/GoodManager.h"
#include "model/shop/ShopData.h"

namespace market::GoodLook {

namespace {

constexpr int kTopGrade = 3;
constexpr float kGapAfterName = 8;

Node& ProfitMark(Node& view, int grade) { return view.Find(Format("Image_ProfitLv{0}", grade)); }

std::string Yuan(double amount) { return Util::FormatNumber(amount, 2) + "元"; }

}  // namespace

void ShowIconAndName(Node& view, const Good& good) {
  constexpr std::array kSlots{"Kit/SlotGold", "Kit/SlotRed", "Kit/SlotGrape", "Kit/SlotGreen", "Kit/SlotSky"};
  view.Find<Image>("Image_GoodIcon").SetSprite(GoodManager::Instance().LoadIcon(good.Id));
  view.Find<Text>("Text_GoodName").SetText(good.Goods_Name);
  // Views without a slot skip this. Categories count from 1, so category 2 gets "Kit/SlotRed"; one
  // outside 1 to 5 makes at() throw.
  if (view.TryFind("Image_Slot"))
    view.Find<Image>("Image_Slot").SetSprite(SpriteNamed(kSlots.at(good.Goods_Type1 - 1)));
}

void ShowProfitGrade(Node& view, const Good& good) {
  for (int grade = 1; grade <= kTopGrade; ++grade) ProfitMark(view, grade).SetActive(good.Profit == grade);
}

void ShowInRow(Node& row, const Good& good) {
  ShowIconAndName(row, good);
  ShowProfitGrade(row, good);
  const Text& name = row.Find<Text>("Text_GoodName");
  // The name must be set by now, as its text decides the width. A name at x 100 that wants 60 of
  // its 90 ends at 160 and puts the marks at 168; one that wants 120 counts as 90.
  const float end = name.node().Position().x + std::min(name.PreferredSize().x, name.node().Size().x);
  for (int grade = 1; grade <= kTopGrade; ++grade) ProfitMark(row, grade).SetX(end + kGapAfterName);
}

void ShowPrices(Node& view, const GoodsShelfCellData& cell, std::string_view profitPath) {
  const double cost = cell.Good()->Goods_Cost;
  view.Find<Text>("Text_PurchaseAveragePrice").SetText(Yuan(cost));
  view.Find<Text>("Text_SellPrice").SetText(Yuan(cell.Price));
  view.Find<Text>(profitPath).SetText(Yuan(cell.Price - cost));
}

std::string_view ZoneName(const Good& good) {
  constexpr std::array kZones{"<color=#ef53a4>货架区</color>", "<color=#15bc54>保鲜区</color>",
                              "<color=#596ce0>冷冻区</color>"};
  // The zone counts from 1 to 3. The view points at a string literal, so it stays valid after the
  // return.
  return kZones.at(good.Goods_Pos - 1);
}

float Share(int part, int whole) {
  // Avoids dividing by zero: something out of nothing counts as full, nothing as empty. Otherwise
  // 3 of 12 gives 0.25, and 15 of 12 gives 1.25, since the result has no upper limit.
  if (whole <= 0) return part > 0 ? 1 : 0;
  return static_cast<float>(part) / static_cast<float>(whole);
}

}  // namespace market::GoodLook
