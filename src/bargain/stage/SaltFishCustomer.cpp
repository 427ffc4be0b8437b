/*
 * Collects the figures below this node, switched-off ones included, and hands them out at random
 * or by number.
 */
#include "bargain/stage/SaltFishCustomer.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/scene/AnimLifecycleEvent.h"
#include "model/core/Lists.h"

namespace market {

void SaltFishCustomer::InitUI() {
  for (auto* figure : node().GetAllBelow<AnimLifecycleEvent>(Inactive::Include)) {
    const std::string& name = figure->node().Name();
    const size_t mark = name.find('_');
    // The number is what follows the first "_", so "figure_12" gives 12. A name without a readable
    // number is logged and left out, so that figure cannot be drawn as a customer.
    if (const auto id = mark == std::string::npos ? std::nullopt : Parse<int>(name.substr(mark + 1))) {
      _customers.push_back({*id, figure});
    } else {
      Log::Error("顾客的名称没有编号：{0}", name);
    }
  }
}

SaltFishCustomer::Customer SaltFishCustomer::RandomCustomer() const { return Random::Pick(_customers); }

AnimLifecycleEvent* SaltFishCustomer::GetCustomer(int id) const {
  if (const Customer* customer = FindBy(_customers, &Customer::id, id)) return customer->figure;
  Log::Error("key {0} is not", id);
  return nullptr;
}

}  // namespace market
