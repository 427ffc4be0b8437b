/*
 * Drives the cart and the old warehouse through their managers, checking how stock is counted in
 * boxes, delivered, saved and taken over. An order goes into the cart's delivery list, and as time
 * runs its arrival is announced on the event bus, where a listener set by the test unloads it.
 * What is saved is checked by ending the game, changing the prefs or the clock, and launching
 * again.
 */
#include "model/ModelTest.h"

namespace market {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StockTest : public SmallGameTest {
 protected:
  static DeliveryPtr Order(int goodId, int boxes, float seconds) {
    const DeliveryPtr delivery = Cart().CreateDeliveryGoods();
    delivery->PurchaseList.push_back({goodId, boxes * 12, 2.5f});
    delivery->TotalBoxCount = boxes;
    delivery->TotalTime = seconds;
    return delivery;
  }

  void UnloadOnArrival() {
    EventManager::Instance().AddEventListener(Events::CompleteDeliveryData, screens, [](DeliveryPtr delivery) {
      Cart().FinishDelivery(delivery);
      Cart().FinishDelivery(delivery);  // a second tap must not bring the goods twice
    });
  }
};

TEST_F(StockTest, RoomIsCountedInStartedBoxes) {
  Cart().AddGoodToCart(10101, 13);
  Cart().AddBoxToCart(10102, 4);
  Order(10103, 3, 60);
  // Thirteen goods start a second box, so the cart holds 2 + 4. The 3 boxes on their way are not
  // in this count, yet JudgeCapacity reserves room for them, which leaves 1 of 10.
  EXPECT_EQ(Cart().GetBoxCount(), 6);
  EXPECT_TRUE(Cart().JudgeCapacity(1));
  EXPECT_FALSE(Cart().JudgeCapacity(2));
  // JudgeIsAdd leaves deliveries out: 48 goods are 4 boxes, and 6 + 4 fills the 10. A line's
  // started box is filled first: 13 + 59 = 72 is 6 boxes beside the other 4, and one good more
  // starts a seventh.
  EXPECT_TRUE(Cart().JudgeIsAdd(10104, 48));
  EXPECT_FALSE(Cart().JudgeIsAdd(10104, 49));
  EXPECT_TRUE(Cart().JudgeIsAdd(10101, 59));
  EXPECT_FALSE(Cart().JudgeIsAdd(10101, 60));

  Cart().UpgradeCart();
  Cart().UpgradeCart();
  EXPECT_TRUE(Cart().LevelMax());
  EXPECT_EQ(Tasks().GetTask(TaskType::CartCapacity).Process, 15);
}

TEST_F(StockTest, ALineGivesOnlyWhatItHoldsAndKnowsItsCell) {
  Cart().AddGoodToCart(10101, 13);
  EXPECT_TRUE(Cart().ExistNotlistInCart(kNormalShelf));
  EXPECT_FALSE(Cart().ExistNotlistInCart(kFrozenShelf));
  Stock(10101, 1, 1, 4);
  EXPECT_FALSE(Cart().ExistNotlistInCart(kNormalShelf));
  Shop().SubGoodFromShelf(*Cart().GetGoodData(10101)->ShelfGood());
  EXPECT_TRUE(Cart().ExistNotlistInCart(kNormalShelf));

  // A line that holds too little gives nothing, not what is left: 14 of 13 is refused, one box
  // takes 12, and a second box is refused by the single good that remains.
  Cart().SubGoodFromCart(10101, 14);
  Cart().SubBoxFromCart(10101, 1);
  Cart().SubBoxFromCart(10101, 1);
  EXPECT_EQ(Cart().GetGoodData(10101)->GoodCount, 1);
  Cart().SubGoodFromCart(10101, 1);
  EXPECT_THAT(Cart().Data().GoodList, IsEmpty());
}

TEST_F(StockTest, DeliveriesFollowTheWallClockAndArriveOneAStep) {
  EXPECT_EQ(Order(10101, 1, 100)->DeliveryId, "Delivery_20260301090000");
  Order(10101, 2, 100);
  UnloadOnArrival();
  ShiftClock(-500);
  Wait(2);
  EXPECT_THAT(Cart().Data().GoodList, IsEmpty());

  Quit();
  // Both orders fall due while the game is shut, yet they come in one by one: 12 goods after the
  // first second, 12 + 24 = 36 after the next.
  now += 600;
  Launch();
  UnloadOnArrival();
  Wait(1);
  EXPECT_EQ(Cart().GetBoxCount(), 1);
  Wait(1);
  EXPECT_EQ(ToJson(Cart().Data()),
            R"({"Level":0,"GoodList":[{"GoodId":10101,"GoodCount":36,"BuyPrice":2.5}],"DeliveryList":[]})");
}

TEST_F(StockTest, TheTutorialBringsDeliveriesInAtOnce) {
  Order(10101, 1, 100);
  UnloadOnArrival();
  Cart().GuideCompleteAllDelivery();
  Wait(1);
  EXPECT_TRUE(Cart().ExistInCart(10101));
  EXPECT_EQ(Player().Data().Money, 350);
}

TEST_F(StockTest, TheCartTakesOverAnOldWarehouseOnceAndKeepsItsOwnDeliveries) {
  EXPECT_EQ(WarehouseManager::Instance().Data(), nullptr);
  Order(10101, 1, 100);
  Quit();
  EXPECT_FALSE(prefs.contains(PrefKeys::WarehouseDataKey));
  prefs[PrefKeys::WarehouseDataKey] =
      R"({"Level":1,"GoodList":[{"GoodId":10102,"GoodCount":13},{"GoodId":10103,"GoodCount":24}],
      "DeliveryList":[{"TotalTime":9e9,"TotalBoxCount":2,"PurchaseList":[{"GoodId":10104,"GoodCount":24}]}]})";
  Launch();
  // The second launch would double the goods if the takeover ran again, and lose them if it had
  // not been saved.
  Kill();
  Launch();
  EXPECT_EQ(Cart().GetCapacity(), 18);
  EXPECT_EQ(Cart().GetDeliveryBoxCount(), 3);
  ASSERT_EQ(Cart().Data().GoodList.size(), 2u);
  // Lines are moved from the last to the first, and in whole boxes: of the 13 goods of 10102 one
  // box of 12 arrives.
  EXPECT_EQ(Cart().Data().GoodList[0]->GoodId, 10103);
  EXPECT_EQ(Cart().Data().GoodList[1]->GoodCount, 12);
  EXPECT_EQ(Prefs::GetString(PrefKeys::WarehouseDataKey),
            R"({"Level":1,"IsMax":false,"GoodList":[],"DeliveryList":[]})");
}

TEST_F(StockTest, TheOldWarehouseSavesEveryChange) {
  Quit();
  prefs[PrefKeys::WarehouseDataKey] = R"({"Level":1})";
  Launch();
  WarehouseManager& warehouse = WarehouseManager::Instance();
  Hear(Events::RefreshWarehouse);
  // Amounts are boxes here. Taking 4 of 3 and upgrading past the top level change nothing and
  // announce nothing, hence three events for five calls; 2 boxes and 9 free ones make up the 11.
  warehouse.AddGoodToWarehouse(10101, 3);
  warehouse.SubGoodFromWarehouse(10101, 4);
  warehouse.SubGoodFromWarehouse(10101, 1);
  warehouse.UpgradeWarehouse();
  warehouse.UpgradeWarehouse();
  EXPECT_EQ(events.size(), 3u);
  EXPECT_TRUE(warehouse.JudgeCapacity(9));
  EXPECT_FALSE(warehouse.JudgeCapacity(10));
  EXPECT_EQ(Tasks().GetTask(TaskType::WarehouseCapacity).Process, 11);
  Kill();
  Launch();
  EXPECT_EQ(Cart().GetCapacity(), 21);
  EXPECT_EQ(Cart().GetBoxCount(), 2);
}

}  // namespace

}  // namespace market
