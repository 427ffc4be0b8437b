/*
 * Runs each panel through showing and hiding, with _panelDic holding the finished ones by class
 * name. Show either reuses a registered panel at once or queues the callback in _waiting, where
 * the first in the queue starts ShowFirst. HidePanel hands the panel a completion action through
 * OnHide, and FinishHiding then parks or destroys it. Toasts take a separate path, from a pool to
 * _tipsList and back.
 */
#include "framework/ui/UIManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Package.h"
#include "engine/scene/Camera.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/pool/PoolManager.h"
#include "framework/ui/panels/Panel_Loading.h"
#include "framework/ui/panels/Panel_Warning.h"
#include "framework/ui/panels/UITip.h"
#include "framework/util/Const.h"

namespace market {

REGISTER_COMPONENT(UIManager);

namespace {

// Parking moves a panel far to the side instead of deactivating it.
constexpr Vec2 kParked{100000, 0};

void LogNotRegistered(const std::string& name) { Log::Error("panelDic中不包含：{0}", name); }

Node* InstantiateBuiltIn(const std::string& name, Node& parent) {
  Package& package = Assets::Get().BuiltIn();
  const std::string location = AssetConst::Path_Prefabs_UI + name;
  return package.Contains(location) ? &package.Require<Template>(location)->Instantiate(parent) : nullptr;
}

}  // namespace

// Must run before Instance() or ShowTip is used, since they dereference what is set here.
void UIManager::Init() {
  _instance = this;
  _tipsPool = UITip::CreatePool(Find("UITip"));
}

// ---- Showing

bool UIManager::ShowPanelNamed(std::string_view name, Shown<UIBasePanel> callback) {
  const PanelKind* kind = PanelRegistry::Find(name);
  if (kind) Show(*kind, std::move(callback));
  return kind != nullptr;
}

void UIManager::Show(const PanelKind& kind, Shown<UIBasePanel> callback) {
  if (UIBasePanel* panel = GetPanelNamed(kind.name); panel && !panel->_closing) return ShowAgain(*panel, callback);

  // Only the call that creates the entry starts a routine, so shows made while a panel is loading
  // or closing share one build.
  const auto [waiting, first] = _waiting.try_emplace(kind.name);
  waiting->second.push_back(std::move(callback));
  if (first) Start(ShowFirst(kind));
}

void UIManager::ShowAgain(UIBasePanel& panel, const Shown<UIBasePanel>& callback) {
  panel.node().SetPosition({});
  panel.SetShowing(true);
  Contained([&] { panel.OnShow(); });
  // OnShow may have destroyed the panel, so it is checked before the callback gets it.
  if (panel.Alive()) Contained([&] { Invoke(callback, panel); });
}

Routine UIManager::ShowFirst(PanelKind kind) {
  co_await NextFrame();
  while (GetPanelNamed(kind.name) && GetPanelNamed(kind.name)->_closing) co_await NextFrame();

  // The preload may have built it in the meantime.
  const bool preloaded = GetPanelNamed(kind.name) != nullptr;
  UIBasePanel* panel = preloaded ? nullptr : Build(kind);
  if (panel) {
    // Taken off the queue before it runs, because a show made inside the callback or OnShow adds
    // to the same queue: the panel is not registered yet.
    const Shown<UIBasePanel> callback = std::move(_waiting[kind.name].front());
    _waiting[kind.name].pop_front();
    panel->SetShowing(true);
    Contained([&] { Invoke(callback, *panel); });
    // A callback that closes the panel keeps OnShow from running.
    if (panel->Alive() && !panel->_closing) Contained([&] { panel->OnShow(); });
    _panelDic[kind.name] = panel;
  }

  // The entry goes before the rest are replayed, so that a replay which has to wait again can
  // start a new routine. With three shows queued, the first is served by the build and the other
  // two go through ShowAgain. If the build failed, the remaining callbacks are dropped and a later
  // show tries afresh.
  const auto others = _waiting.extract(kind.name);
  if (!panel && !preloaded) co_return;
  for (const auto& callback : others.mapped()) Show(kind, callback);
}

UIBasePanel* UIManager::Build(const PanelKind& kind) {
  Node* view = nullptr;
  UIBasePanel* panel = nullptr;
  Contained([&] {
    view = kind.builtIn ? InstantiateBuiltIn(kind.name, GetCurGroup(E_UI_Layer::Top))
                        : ResourcesManager::Instantiate(kind.name, GetCurGroup(E_UI_Layer::Bot));
    if (!view) return;
    // IsRegistered and FinishHiding look a panel up by its node's name, so it must equal the key
    // in _panelDic.
    view->SetName(kind.name);
    view->SetScale(1);
    view->FillParent();
    panel = &kind.initialise(*view);
  });
  // Half a panel would cover the screen with nothing to close it.
  if (view && !panel) view->Destroy();
  return panel;
}

void UIManager::Preload(const PanelKind& kind) {
  if (UIBasePanel* panel = GetPanelNamed(kind.name)) return panel->node().SetPosition(kParked);
  ResourcesManager::Instance().PreloadOnloading<Template>(
      AssetConst::Path_Prefabs_UI + kind.name, *this, [this, kind](const TemplatePtr&) {
        // A show may have built the panel while the template was loading, so the dictionary is
        // checked again.
        UIBasePanel* panel = GetPanelNamed(kind.name) ? nullptr : Build(kind);
        if (!panel) return;
        panel->node().SetPosition(kParked);
        _panelDic[kind.name] = panel;
      });
}

// ---- Hiding

void UIManager::HidePanelNamed(const std::string& name, bool destroy, Action callback) {
  UIBasePanel* panel = GetPanelNamed(name);
  // The callback does not run when there is no such panel.
  if (!panel) return LogNotRegistered(name);
  HidePanel(*panel, destroy, std::move(callback));
}

void UIManager::HidePanel(UIBasePanel& panel, bool destroy, Action callback) {
  // A panel already on its way to destruction ignores further hides, along with their callbacks.
  if (panel._closing) return;
  if (!IsRegistered(panel)) LogNotRegistered(panel.node().Name());
  if (destroy) {
    // From here Show no longer reuses this panel but queues until it is gone.
    panel._closing = true;
    panel.node().SetInteractable(false);
  }
  panel.SetShowing(false);
  // The callback sits in a shared pointer so that all copies of `done` empty the same one. It
  // therefore runs once, even if OnHide calls `done` and then fails, which makes the last line
  // call it again.
  const Action done = panel.Guard([this, &panel, destroy, once = std::make_shared<Action>(std::move(callback))] {
    Contained([&] { Invoke(std::exchange(*once, {})); });
    if (panel.Alive()) FinishHiding(panel, destroy);
  });
  // A panel that fails on its way out would cover the screen for good, deaf to every tap.
  if (!Contained([&] { panel.OnHide(done); })) done();
}

void UIManager::FinishHiding(UIBasePanel& panel, bool destroy) {
  if (destroy) {
    // An unregistered panel is destroyed without removing another panel's entry of the same name.
    if (IsRegistered(panel)) _panelDic.Remove(panel.node().Name());
    panel.node().Destroy();
  } else if (IsRegistered(panel) && !panel.IsShown()) {  // a show since the hide began has the last word
    panel.node().SetPosition(kParked);
  }
}

// ---- Layers

Node& UIManager::GetCurGroup(E_UI_Layer layer) const {
  switch (layer) {
    case E_UI_Layer::Mid: return Find("Canvas/Mid");
    case E_UI_Layer::Top: return Find("Canvas/Top");
    case E_UI_Layer::System: return Find("Canvas/System");
    default: return Find("Canvas/Bot");
  }
}

Camera& UIManager::GetUICamera() const { return Find<Camera>("UICamera"); }

// ---- Toasts and system panels

void UIManager::ShowTip(std::string_view text) {
  // Drops toasts that were destroyed without reaching TipOver, since the loop below dereferences
  // each entry.
  std::erase(_tipsList, nullptr);
  int above = static_cast<int>(_tipsList.size());
  // The list runs from oldest to newest, so with three toasts up the oldest gets 3 and the newest
  // 1.
  for (const Weak<UITip>& older : _tipsList) older->SetTransitionAni(above--);

  Node& view = _tipsPool->GetObj();
  view.SetParent(GetCurGroup(E_UI_Layer::System));
  view.SetPosition({});
  UITip& tip = view.GetOrAdd<UITip>();
  tip.Init(text, Guard(&UIManager::TipOver));
  _tipsList.emplace_back(tip);
}

void UIManager::TipOver(UITip& tip) {
  std::erase(_tipsList, Weak(tip));
  _tipsPool->ReleaseObj(&tip.node());
}

void UIManager::ShowLoading(Shown<Panel_Loading> callback) { ShowPanelInRes<Panel_Loading>(std::move(callback)); }

void UIManager::ShowWarning(std::string text, bool btnCancel, Action confirm, Action cancel) {
  // The arguments are captured by value because the panel may only be built in a later frame.
  ShowPanelInRes<Panel_Warning>([=](Panel_Warning& panel) { panel.ShowWarning(text, btnCancel, confirm, cancel); });
}

}  // namespace market
