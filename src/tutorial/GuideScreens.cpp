/*
 * Passes the steps' requests on to the shelf controller and the game's host, so that the steps
 * depend on neither. Each `done` is moved along and not called here.
 */
#include "tutorial/GuideScreens.h"

#include "model/flow/GameManager.h"
#include "shopfloor/floor/Panel_Shop.h"

namespace market::GuideScreens {
namespace {

GoodsShelfCtrl& Shelves() { return *ShopFloor().ctrl; }

}  // namespace

void ScrollShelves(int snapPoint, Action done) { Shelves().ShowGoodsShelf(snapPoint, std::move(done)); }

void SweepShelves(Action done) { Shelves().GoodsShelfGuide(std::move(done)); }

void CloseCheckstand() { GameManager::Instance().Host().CloseCheckstand(); }

}  // namespace market::GuideScreens
