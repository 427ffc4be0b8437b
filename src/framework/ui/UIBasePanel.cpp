/*
 * Ties a panel's temporary listeners to one showing, and keeps the table of panel kinds by name.
 */
#include "framework/ui/UIBasePanel.h"

#include "framework/ui/UIManager.h"

namespace market {

void UIBasePanel::Close() { UI().HidePanel(*this, true); }

void UIBasePanel::Park() { UI().HidePanel(*this, false); }

void UIBasePanel::SetShowing(bool showing) {
  // Listeners are keyed by the owner's address, so they are removed before that owner is freed.
  if (_showing) EventManager::Instance().RemoveEventListeners(_showing.get());
  _showing = showing ? std::make_unique<Owner>() : nullptr;
}

namespace PanelRegistry {
namespace {

std::map<std::string, PanelKind, std::less<>>& Kinds() {
  // Built on first use, because panels register from static initialisers in other source files,
  // whose order is not fixed.
  static std::map<std::string, PanelKind, std::less<>> kinds;
  return kinds;
}

}  // namespace

// A name that is already present keeps its first kind, and the answer is false.
bool Add(PanelKind kind) { return Kinds().emplace(kind.name, kind).second; }

const PanelKind* Find(std::string_view name) {
  const auto found = Kinds().find(name);
  return found == Kinds().end() ? nullptr : &found->second;
}

std::vector<std::string> Names() {
  std::vector<std::string> names;
  for (const auto& [name, kind] : Kinds()) names.push_back(name);
  return names;
}

}  // namespace PanelRegistry

}  // namespace market
