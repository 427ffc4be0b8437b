/*
 * Switches components on and off, and keeps the table that turns a class name into a new
 * component. Create runs once and hands over to SetEnabled, which does nothing before that;
 * SetEnabled enters the component in the Stage's update list and calls OnEnable or OnDisable.
 * Deferred work goes to the Scheduler with the component as its owner.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/motion/Scheduler.h"
#include "engine/scene/Stage.h"

namespace market {
namespace {

// A local static is built on first use, so registrations made during static initialisation find it
// ready in whatever order they run.
auto& Factories() {
  static std::map<std::string, ComponentRegistry::Factory, std::less<>> factories;
  return factories;
}

}  // namespace

void Component::Destroy() {
  if (!Alive()) return;
  Retire();
  Stage::Get().Dispose(*this);
}

Job Component::Play(Tween tween) { return Scheduler::Get().Play(*this, std::move(tween)); }

Job Component::Start(Routine routine) { return Scheduler::Get().Start(*this, std::move(routine)); }

Job Component::Schedule(float delay, float interval, Action call) {
  return Scheduler::Get().Call(*this, delay, interval, std::move(call));
}

void Component::Create() {
  if (_created || !Alive()) return;
  _created = true;
  Contained([this] { OnCreate(); });
  SetEnabled(_node->ActiveInTree());
}

void Component::SetEnabled(bool enabled) {
  // A retired component can still be disabled, which lets OnDisable follow an earlier OnEnable,
  // but not enabled again.
  if (!_created || _enabled == enabled || (enabled && !Alive())) return;
  _enabled = enabled;
  if (enabled && !_listed && (_updates || _lateUpdates)) {
    _listed = true;
    Stage::Get()._updating.emplace_back(this);
  }
  Contained([&] { enabled ? OnEnable() : OnDisable(); });
}

std::string ClassName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> full(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                    std::free);
  const std::string_view name = full ? full.get() : type.name();
  // The backward search starts at any '<': market::Foo<market::Bar> gives Foo<market::Bar>.
  // Without a colon, npos + 1 wraps to 0 and the whole name stays.
  return std::string(name.substr(name.rfind(':', name.find('<')) + 1));
}

bool ComponentRegistry::Add(std::string name, Factory factory) {
  return Factories().emplace(std::move(name), factory).second;
}

std::unique_ptr<Component> ComponentRegistry::Make(std::string_view name) {
  const auto found = Factories().find(name);
  return found == Factories().end() ? nullptr : found->second();
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, factory] : Factories()) names.push_back(name);
  return names;
}

}  // namespace market
