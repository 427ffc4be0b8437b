/*
 * Leads the game from launch into its cycle of periods. A coroutine initialises the managers over
 * several frames; EnterGame then shows the shop and HUD and takes up the stored state through
 * InitGameData. A BeOpen period is prepared there, while a settled one goes on to OverACycle,
 * whose period card leads back through ContinueToPeriod. The initial guide runs on training data
 * instead and joins this cycle when OverInitialGuide calls StartNewCycle.
 */
#include "model/flow/GameManager.h"

#include "engine/core/Random.h"
#include "framework/audio/MusicManager.h"
#include "framework/audio/Sounds.h"
#include "framework/core/MonoManager.h"
#include "framework/events/EventManager.h"
#include "model/core/Saving.h"
#include "model/customers/CustomerManager.h"
#include "model/flow/DateManager.h"
#include "model/goals/ActivityManager.h"
#include "model/goals/PKManager.h"
#include "model/goals/RankManager.h"
#include "model/goals/TaskManager.h"
#include "model/goods/DealerManager.h"
#include "model/goods/GoodManager.h"
#include "model/player/PlayerDataManager.h"
#include "model/shop/ShopManager.h"
#include "model/staff/StaffManager.h"
#include "model/stock/CartManager.h"
#include "model/stock/WarehouseManager.h"
#include "platform/SDKManager.h"

namespace market {

namespace {

// The first steps of the tutorial's three chains.
constexpr int kInitialGuide = 10101, kFirstPeriodGuide = 20101, kSecondPeriodGuide = 30101;

// Turns a missing manager into an exception that names the node and the class, so start-up fails
// at the cause and not at a later null pointer.
template <class T>
T& ManagerBelow(const Node& node) {
  T* manager = node.GetBelow<T>();
  if (!manager) throw std::runtime_error(Format("{0} holds no {1}", node.Path(), ClassName<T>()));
  return *manager;
}

// Gives each Init without arguments the same signature, so that one array of function pointers can
// hold them.
template <class T>
void InitBelow(const Node& node) {
  ManagerBelow<T>(node).Init();
}

// Each may use those before it.
constexpr std::array kStartOrder{
    InitBelow<TaskManager>,  InitBelow<PlayerDataManager>, InitBelow<GoodManager>,     InitBelow<WarehouseManager>,
    InitBelow<CartManager>,  InitBelow<ShopManager>,       InitBelow<CustomerManager>, InitBelow<ActivityManager>,
    InitBelow<StaffManager>, InitBelow<DealerManager>,     InitBelow<PKManager>,       InitBelow<RankManager>,
};

const char* DrawTrack() {
  const auto platform = SDKManager::Instance().GetPlatType();
  return platform == PlatType::WX || platform == PlatType::KS ? Music::kOpenDoors : Random::Pick(Music::kTracks);
}

GameShopState StoredState() {
  auto state = static_cast<GameShopState>(Prefs::GetInt(PrefKeys::GameShopStateKey));
  Repair::Member(PrefKeys::GameShopStateKey, state, GameShopState::SettleComplete);
  return state;
}

}  // namespace

GameHost& GameManager::Host() const { return Find<GameHost>(""); }

void GameManager::Init(Action callback) { MonoManager::Instance().StartRoutine(StartManagers(std::move(callback))); }

Routine GameManager::StartManagers(Action callback) {
  co_await NextFrame();
  // Stands outside kStartOrder because this Init takes the GameManager. It comes first, as
  // PKManager::Init already reads the calendar.
  ManagerBelow<DateManager>(node()).Init(*this);
  for (const auto init : kStartOrder) {
    co_await NextFrame();
    init(node());
  }
  co_await NextFrame();
  Host().InitBargaining();
  co_await NextFrame();
  Host().InitTutorial(std::move(callback));
}

void GameManager::EnterGame(Action callback) {
  if (Host().IsInitialGuide()) return StartInitialGuide(std::move(callback));
  Host().ShowShop(Guard([this, callback] {
    Host().ShowHud(Guard([this, callback] {
      // Set before the callback, so code run from it already sees Entered() as true.
      _entered = true;
      Invoke(callback);
      InitGameData();
    }));
    Raise(Events::UpdateGoodPrice);
  }));
}

// Does not call InitGameData, so no stored state is read and no period prepared until
// OverInitialGuide leads to ContinueToPeriod.
void GameManager::StartInitialGuide(Action callback) {
  Host().ShowShop(Guard([this, callback] {
    Host().ShowHud({});
    _entered = true;
    Invoke(callback);
    PlayerDataManager::Instance().SetGuideData();
    ShopManager::Instance().SetGuideData();
    CartManager::Instance().SetGuideData();
    Host().TriggerGuide(kInitialGuide);
    MusicManager::Instance().PlayBGMusic(Music::kOpenDoors);
  }));
}

void GameManager::OverInitialGuide() {
  if (std::exchange(_initialGuideOver, true)) return;
  Host().LeaveInitialGuide();
  PlayerDataManager::Instance().ResetPlayerData();
  ShopManager::Instance().ResetGoodsShelf();
  CartManager::Instance().ResetCartData();
  // ResetTask has the cart report its capacity, so the cart is reset before it.
  TaskManager::Instance().ResetTask();
  PlayerDataManager::Instance().ClearLastCycle();
  Host().CloseCheckstand();
  StartNewCycle();
}

void GameManager::InitGameData() {
  MusicManager::Instance().PlayBGMusic(DrawTrack());
  if (IsBeOpen()) ChangeShopState(StoredState());
  // Asked again because the line above may have restored another state. Opening and BeSettle take
  // neither branch, so a restored period is not prepared a second time.
  if (IsBeOpen()) {
    PreparePeriod();
  } else if (ShopState() == GameShopState::SettleComplete) {
    // This runs inside the HUD's first show, and a panel cannot be hidden until that has ended.
    After(0, &GameManager::OverACycle);
  }
}

void GameManager::PreparePeriod() {
  const Level& level = Tables().Require<Level>(PlayerDataManager::Instance().Data().Level);
  DateManager::Instance().SetDate(level.Time);
  CustomerManager::Instance().SetCustomerData(level.Time, level.Level_CustomerNumber, level.Level_CustomerGoodCount);
  // JudgePK must run first, since InitPK relies on the verdict and rival it keeps. showPK is a
  // copy, so it outlasts InitPK, which clears the stored flag.
  if (const auto [isPK, showPK] = PKManager::Instance().JudgePK(); isPK) {
    PKManager::Instance().InitPK(level.Level_CustomerNumber);
    if (showPK) Host().ShowBattleCall();
  }
  TriggerPeriodGuides();
}

void GameManager::TriggerPeriodGuides() {
  Host().TriggerGuide(kFirstPeriodGuide);
  Host().TriggerGuide(kSecondPeriodGuide);
}

// Setting the current state again neither saves nor raises the event. Otherwise the event comes
// last, when memory and preferences already hold the new state.
void GameManager::ChangeShopState(GameShopState state) {
  if (state == ShopState()) return;
  Saves().shopState = state;
  Prefs::SetInt(PrefKeys::GameShopStateKey, static_cast<int>(state));
  GameSaveManager::Instance().SaveGames();
  Prefs::Flush();
  Raise(Events::Event_UpdateGameState);
}

void GameManager::OverACycle() {
  DateManager::Instance().FinishOneCycle();
  PlayerDataManager::Instance().ClearLastCycle();
  StartNewCycle();
  // Does not wait for ContinueToPeriod, so a relaunch from the period card prepares the new period
  // and does not finish the old one again.
  ChangeShopState(GameShopState::BeOpen);
}

void GameManager::StartNewCycle() {
  Host().HideHudAndShop();
  GoodManager::Instance().CheckUnlockGoods();
  Host().ShowPeriodCard(Guard(&GameManager::ContinueToPeriod));
}

void GameManager::ContinueToPeriod() {
  // OverInitialGuide leads here without setting a state, and InitGameData prepares a period only
  // in BeOpen.
  ChangeShopState(GameShopState::BeOpen);
  TriggerPeriodGuides();
  InitGameData();
  Host().ShowHud({});
  Host().ShowShop({});
}

REGISTER_COMPONENT(GameManager);

}  // namespace market
