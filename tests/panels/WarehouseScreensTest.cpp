#include "framework/save/PrefKeys.h"
#include "model/goods/DealerManager.h"
#include "model/stock/WarehouseManager.h"
#include "panels/StockScreenTest.h"

namespace market {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kFirstTile[] = "Panel_Warehouse/*/Item_0/Cell_11";
constexpr char kCellNames[] = "Panel_Warehouse/*/Item_0/*/Text_GoodName";
constexpr char kToWarehouse[] = "Panel_WarehouseCart/*/Item_0/Button_Sub";
constexpr char kToCart[] = "Panel_WarehouseCart/*/Item_0/Button_Add";

class WarehouseScreensTest : public StockScreenTest {
 protected:
  void StartWithWarehouse() {
    options.prefs[PrefKeys::WarehouseDataKey] = R"({"Level":0,"IsMax":false,"GoodList":[],"DeliveryList":[]})";
    Start();
  }
  static WarehouseManager& Warehouse() { return WarehouseManager::Instance(); }
};

TEST_F(WarehouseScreensTest, WithoutARecordTheWarehouseIsEmptyAndTakesNothing) {
  Start();
  Show("Panel_Warehouse");
  EXPECT_THAT(Texts(kCellNames), IsEmpty());
  EXPECT_EQ(game->TextOf("*/Text_WarehouseCapacity"), "0/0");

  Cart().AddBoxToCart(kApple, 1);
  Show("Panel_WarehouseCart");
  Tap(kToWarehouse);
  EXPECT_TRUE(Told("仓库容量不足"));
  EXPECT_EQ(InCart(kApple), 10);
}

TEST_F(WarehouseScreensTest, ATapMovesOneBoxWhileTheCartHasRoom) {
  StartWithWarehouse();
  Warehouse().AddGoodToWarehouse(kDurian, 101);
  Warehouse().AddGoodToWarehouse(kMilk, 1);
  Show("Panel_Warehouse");
  EXPECT_THAT(Texts("*/Text_Warehouse*Count"), ElementsAre("99+"));
  EXPECT_THAT(Overflowing(), IsEmpty());

  game->Tap(kFirstTile);
  game->Tap(kFirstTile);
  EXPECT_EQ(InCart(kDurian), 20);
  EXPECT_EQ(game->TextOf("*/Text_Warehouse1Count"), "99");
  EXPECT_EQ(Screen::All("*/FlyItem").size(), 1u);
  game->WaitForGone("*/FlyItem", 2);

  DealerManager::Instance().GetDealerData(4)->Unlock = true;
  Raise(Events::DealerUnlock);
  game->Step();
  Tap("*/Button_Warehouse4");
  FillCart(kApple);
  Tap(kFirstTile);
  EXPECT_TRUE(Told("推车容量不足"));
  EXPECT_THAT(Texts(kCellNames), ElementsAre("牛奶"));
}

TEST_F(WarehouseScreensTest, RowsTradeWholeBoxesAndTheTabsSurviveTheLastOne) {
  StartWithWarehouse();
  Cart().AddGoodToCart(kApple, 15);
  Cart().AddBoxToCart(kWings, 1);
  Show("Panel_WarehouseCart");
  EXPECT_FALSE(game->CanTap(kToCart));
  Tap(kToWarehouse);
  EXPECT_EQ(InCart(kApple), 5);
  EXPECT_FALSE(game->CanTap(kToWarehouse));
  Tap(kToCart);
  EXPECT_EQ(InCart(kApple), 15);

  Tap("Panel_WarehouseCart/*/Select_Type1/Item_1");
  Tap(kToWarehouse);
  EXPECT_EQ(Warehouse().GetGoodData(kWings)->BoxCount(), 1);
  EXPECT_THAT(Texts("Panel_WarehouseCart/*/Text_GoodName"), ElementsAre("苹果"));
}

TEST_F(WarehouseScreensTest, LoosePiecesNeverBecomeABox) {
  StartWithWarehouse();
  Warehouse().AddGoodToWarehouse(kDurian, 1);
  Warehouse().GetGoodData(kDurian)->GoodCount = 9;
  Show("Panel_Warehouse");
  Tap(kFirstTile);
  EXPECT_EQ(InCart(kDurian), 0);

  Cart().AddBoxToCart(kApple, 1);
  Show("Panel_WarehouseCart");
  Cart().SubGoodFromCart(kApple, 1);  // as a clerk does, behind the row's back
  Tap(kToWarehouse);
  EXPECT_EQ(InCart(kApple), 9);
  EXPECT_FALSE(Warehouse().GetGoodData(kApple));
}

}  // namespace
}  // namespace market
