#include "tutorial/GuideScreens.h"

#include "model/flow/GameManager.h"

namespace market::GuideScreens {

void ScrollShelves(int, Action done) { done(); }

void SweepShelves(Action done) { done(); }

void CloseCheckstand() { GameManager::Instance().Host().CloseCheckstand(); }

}  // namespace market::GuideScreens
