// The fixture of the ordering, cart and warehouse screens: a new shop with a small goods table of its own.
#pragma once

#include "engine/assets/Files.h"
#include "engine/core/Strings.h"
#include "framework/events/EventManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/stock/CartManager.h"
#include "play/FloorSteps.h"
#include "play/GameTest.h"
#include "play/StockSteps.h"

namespace market {

// Writes a small goods table into a temporary folder before each test and points the game's tables
// folder at it, so SetUp has to finish before Start launches the game. A test then changes the
// cart and the shelves through the static shortcuts to the shop and cart singletons, and opens
// panels with Show or Tap. Both let 0.4 seconds of game time pass, so that the next line reads the
// screen after the change.
class StockScreenTest : public GameTest {
 protected:
  // Every good comes ten to a box and twenty to a cell.
  static constexpr int kApple = 10101, kBanana = 10102, kCarrot = 10201, kMilk = 21811, kWings = 21911;
  static constexpr int kDurian = 10110;  // the longest name at the highest price
  static constexpr int kPeach = 10105;   // not open until its dealer has gained a level

  void SetUp() override {
    std::string rows;
    // The first row opens the JSON array and each later one starts with a comma. Without openOrder
    // a good gets UnlockType 0 and OpenOrder -1; the peach passes 1 and gets UnlockType 1.
    const auto add = [&](int id, std::string_view name, int type1, int type2, double cost, int openOrder = -1) {
      rows += rows.empty() ? "[{" : ",{";
      // Argument 2 fills both the first type and the supplier, so milk, of type 4, belongs to
      // dealer 4. Goods_Pos is the first type less two, but at least 1: types 1, 4 and 5 give 1, 2
      // and 3.
      rows += Format(R"("Id":{0},"Goods_Name":"{1}","Goods_Type1":{2},"Goods_Type2":{3},"Goods_Cost":{4},)"
                     R"("Goods_Pos":{5},"Goods_Supplier":{2},"UnlockType":{6},"OpenOrder":{7},"Goods_ChestNum":10,)"
                     R"("Goods_Stacked":20,"Goods_Weights":1,"Profit":3,"Des":"好吃不贵")",
                     id, name, type1, type2, cost, std::max(1, type1 - 2), openOrder < 0 ? 0 : 1, openOrder);
      rows += "}";
    };
    add(kApple, "苹果", 1, 1, 4);
    add(kBanana, "香蕉", 1, 1, 2.5);
    add(kPeach, "桃子", 1, 1, 3, 1);
    add(kDurian, "金枕头大榴莲", 1, 1, 9999.99);
    add(kCarrot, "胡萝卜", 1, 2, 1);
    add(kMilk, "牛奶", 4, 18, 3);
    add(kWings, "冻鸡翅", 5, 19, 6);
    Files::Write(_tables / "Goods.json", rows + "]");
    options.tablesFolder = _tables.Path();
  }

  void Start() { Launch().Wait(0.5); }
  void Tap(std::string_view path) {
    game->Tap(path);
    game->Wait(0.4);
  }
  void Show(std::string_view panel) {
    game->ShowPanel(panel);
    game->Wait(0.4);
  }
  bool Told(std::string_view tip) const { return game->SeesText(tip, "System"); }
  static std::vector<std::string> Texts(std::string_view pattern) {
    std::vector<std::string> texts;
    for (const Seen& seen : Screen::All(pattern)) texts.push_back(seen.Text().value_or(""));
    return texts;
  }

  static ShopManager& Shop() { return ShopManager::Instance(); }
  static CartManager& Cart() { return CartManager::Instance(); }
  static double& Money() { return PlayerDataManager::Instance().Data().Money; }
  static GoodsShelfCellData& Cell(int index) { return *Shop().Data().Cells(kNormalShelf).at(index); }
  // A good that is not in the cart counts as 0, and its data is not asked for.
  static int InCart(int goodId) { return Cart().ExistInCart(goodId) ? Cart().GetGoodData(goodId)->GoodCount : 0; }
  static void Put(const GoodsShelfCellData& cell, int goodId, int count) {
    Shop().AddGoodToShelf(goodId, count, cell.GoodsShelfId, cell.PositionId, cell.GoodsShelfType);
    Raise(Events::UpdateShelf);
  }
  // Counts in boxes, not pieces: with 3 boxes in a cart for 10, it adds 7.
  static void FillCart(int goodId) { Cart().AddBoxToCart(goodId, Cart().GetCapacity() - Cart().GetBoxCount()); }

 private:
  TempFolder _tables;
};

}  // namespace market
