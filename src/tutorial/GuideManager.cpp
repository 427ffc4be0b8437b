#include "tutorial/GuideManager.h"

#include "engine/store/Prefs.h"
#include "framework/assets/ResourcesManager.h"
#include "framework/save/PrefKeys.h"
#include "framework/ui/UIManager.h"
#include "model/config/CampaignRows.h"
#include "model/flow/DateManager.h"
#include "model/flow/GameManager.h"
#include "model/player/PlayerDataManager.h"
#include "platform/ByteReport.h"
#include "tutorial/GuideReplay.h"
#include "tutorial/steps/GuideBase.h"

namespace market {

using namespace GuideIds;

namespace {

constexpr char kOverlay[] = "Assets/Arts/Prefabs/Others/Guide/Guide";
constexpr int kSkipLevel = 5;
constexpr int kChainEnd = -1;
// Beyond this checkpoint chain 3 only talks, and is resumed instead of replayed.
constexpr int kLastReplayed = 30500;

bool InPeriodOf(const Guide& guide) { return DateManager::Instance().EqualsPeriod(guide.Period); }

// A chain starts before the doors open in its period, or never.
bool IsMissed(const Guide& start) {
  if (start.Period == 0) return false;
  const int periodsLate = DateManager::Instance().SubPeriod(start.Period);
  const bool opened = Prefs::GetInt(PrefKeys::GameShopStateKey) != static_cast<int>(GameShopState::BeOpen);
  return periodsLate > 0 || (periodsLate == 0 && opened);
}

}  // namespace

REGISTER_COMPONENT(GuideManager);

// ---- Start-up

void GuideManager::Init(Action callback) {
  _instance = this;
  LoadData();
  InitGuide(std::move(callback));
}

void GuideManager::LoadData() {
  IsInitialGuide = !_progress.Load();
  if (PlayerDataManager::Instance().Data().Level >= kSkipLevel) {
    IsInitialGuide = false;
    if (_progress.Checkpoint() >= kChain1 && _progress.Checkpoint() < kAllDone) _progress.SetCheckpoint(kAllDone);
    _progress.ForgetFrom(0);
    _progress.CompleteBefore(kAllDone);
    _progress.Save();
  } else {
    SkipMissedChains();
    ResetGuide();
  }
  if (const Guide* checkpoint = FindGuide(_progress.Checkpoint())) JudgeGuideState(*checkpoint);
}

void GuideManager::SkipMissedChains() {
  for (int chain = ChainOf(_progress.Checkpoint()); chain > 1; ++chain) {
    const Guide* start = FindGuide(StartOf(chain));
    if (!start || !IsMissed(*start)) return;
    if (bool* flag = FlagOf(chain)) *flag = false;
    _progress.CompleteBefore(StartOf(chain + 1));
    _progress.SetCheckpoint(StartOf(chain + 1));
    _progress.Save();
  }
}

void GuideManager::ResetGuide() {
  const int checkpoint = _progress.Checkpoint();
  if (ChainOf(checkpoint) < 1 || checkpoint > kLastReplayed) return;

  if (checkpoint < kChain2) {
    _progress.SetCheckpoint(kChain1);
    _progress.ForgetFrom(0);
    GuideReplay::PrepareTrainingShop();
  } else if (checkpoint < kChain3) {
    _progress.SetCheckpoint(kChain2);
    _progress.ForgetFrom(kChain2 + 1);
    GuideReplay::PrepareFirstPeriod();
  } else {
    // The checkpoint stands at chain 3's start all through the period before it.
    if (checkpoint > kChain3 || _progress.IsComplete(kChain3)) GuideReplay::LockFreezers();
    _progress.SetCheckpoint(kChain3);
    _progress.ForgetFrom(kChain3 + 1);
  }
}

void GuideManager::JudgeGuideState(const Guide& guide) {
  const int chain = ChainOf(guide.Id);
  if (IsChainStart(guide.Id)) {
    IsInitialGuide = chain == 1;
    IsFirstGuide = chain == 2 && InPeriodOf(guide);
    IsSecondGuide = chain == 3 && InPeriodOf(guide);
  } else if (bool* flag = FlagOf(chain); flag && guide.Next == kChainEnd) {
    *flag = false;
  }
}

bool* GuideManager::FlagOf(int chain) {
  return chain == 1 ? &IsInitialGuide : chain == 2 ? &IsFirstGuide : chain == 3 ? &IsSecondGuide : nullptr;
}

void GuideManager::InitGuide(Action callback) {
  const bool pending = IsInitialGuide || ChainOf(_progress.Checkpoint()) < ChainOf(kAllDone);
  if (_guideRoot || !pending) return Invoke(callback);

  Node& layer = UI().GetCurGroup(E_UI_Layer::Mid);
  ResourcesManager::Instance().InstantiateAsync(kOverlay, layer, *this, [this, callback](Node& root) {
    IndexNodes(root);
    Invoke(callback);
  });
}

void GuideManager::IndexNodes(Node& root) {
  _guideRoot = root;
  _pool = root.Find("GuideCanvas/Pool");
  _show = root.Find("GuideCanvas/Show");
  _shield = root.Find("GuideCanvas/Shield");
  for (GuideBase* step : root.GetAllBelow<GuideBase>(Inactive::Include)) {
    step->InitGuide();
    const std::string& name = step->node().Name();
    if (!_guideNodeDic.try_emplace(name, 1, Weak(step)).second) Log::Error("引导节点重名：{0}", name);
  }
}

// ---- Steps

void GuideManager::RegisterGuide(int guideId, GuideWidget highLight, GuideWidget hand, Action callback) {
  GuideTargets& targets = _targets[guideId];
  targets.highLight = highLight;
  targets.hand = hand;
  if (!targets.callback) targets.callback = std::move(callback);
  // A list may hand its rows out again while one of them is being pointed at.
  if (_isGuiding && guideId == CurrentGuidingId) _guideNode->Retarget(targets);
}

void GuideManager::RegisterGuide(std::initializer_list<int> guideIds, GuideWidget widget) {
  for (const int guideId : guideIds) RegisterGuide(guideId, widget, widget);
}

void GuideManager::TriggerGuide(int guideId) {
  if (_isGuiding || !_guideRoot) return;
  const Guide* guide = Admit(guideId);
  if (!guide) return;
  _guideNode = TakeNode(guide->NodeName);
  if (!_guideNode) return Log::Error("引导{0}缺少节点：{1}", guide->Id, guide->NodeName);

  _isGuiding = true;
  CurrentGuidingId = guide->Id;
  _progress.SetCheckpoint(guide->TriggerId);
  JudgeGuideState(*guide);
  _progress.Save();

  _lowerShield.Finish();
  UI().SetRaycaster(false);
  _guideNode->SetActive(true);
  _guideNode->Enter(*guide, _targets[guide->Id]);
}

// The step that answers a request, if any does. A request for any chain's start resumes from the checkpoint.
const Guide* GuideManager::Admit(int guideId) {
  const Guide* guide = FindGuide(guideId);
  if (guide && IsChainStart(guideId) && !_progress.Completed().empty()) {
    SkipMissedChains();
    if (guideId == _progress.Checkpoint()) {
      _progress.Forget(guideId);
    } else {
      guide = FindGuide(_progress.Checkpoint());
      if (!guide || guide->Next == kChainEnd) return nullptr;
      _progress.ForgetFrom(guide->Id);
    }
  }
  if (!guide || _progress.IsComplete(guide->Id)) return nullptr;
  return guide->Period == 0 || InPeriodOf(*guide) ? guide : nullptr;
}

GuideBase* GuideManager::TakeNode(const std::string& name) {
  const auto found = _guideNodeDic.find(name);
  if (found == _guideNodeDic.end()) return nullptr;

  auto& idle = found->second;
  GuideBase* step = idle.front().Get();
  if (idle.size() > 1) {
    idle.erase(idle.begin());
    step->node().SetParent(*_show);
  } else {
    step = step->node().Copy(*_show).Get<GuideBase>();
    step->InitGuide();
  }
  return step;
}

void GuideManager::OverGuide(GuideBase& guideNode, const Guide& guide) {
  // Only the step on screen moves the chain on; any other node is merely put away.
  if (&guideNode != _guideNode.Get()) return Park(guideNode, guide.NodeName);
  _isGuiding = false;
  ByteReport::Event_Guide(guide.Id);
  if (!_progress.IsComplete(guide.Id)) {
    _progress.Complete(guide.Id);
    _targets.erase(guide.Id);
    _progress.Save();
  }

  if (guide.Next > 0) TriggerGuide(guide.Next);
  if (!_isGuiding) UI().SetRaycaster(true);
  if (guide.Next == 0) Shield(guideNode.Hold());
  if (guide.Next == kChainEnd) EndChain(guide);

  Park(guideNode, guide.NodeName);
}

void GuideManager::Park(GuideBase& guideNode, const std::string& name) {
  if (!guideNode.Alive()) return;
  guideNode.SetActive(false);
  guideNode.node().SetParent(*_pool);
  auto& idle = _guideNodeDic[name];
  // Handed out twice, a node would show two steps at once, or an old one in place of a new one.
  if (std::ranges::find(idle, &guideNode, &Weak<GuideBase>::Get) == idle.end()) idle.emplace_back(guideNode);
}

// Keeps stray taps from leading the player elsewhere while a screen is on its way to asking for the next step.
void GuideManager::Shield(float seconds) {
  if (seconds <= 0) return;
  _shield->SetActive(true);
  _lowerShield = After(seconds, [this] { _shield->SetActive(false); });
}

void GuideManager::EndChain(const Guide& last) {
  const int chain = ChainOf(last.Id);
  if (chain == 1) GameManager::Instance().OverInitialGuide();
  _progress.SetCheckpoint(StartOf(chain + 1));
  if (_progress.Checkpoint() >= kAllDone) OverAllGuide();
  _progress.Save();
  // The chain will not be played again, so what it has brought about (the shop's name!) must not wait for the autosave.
  GameSaveManager::Instance().SaveGames();
  JudgeGuideState(last);
}

void GuideManager::OverAllGuide() {
  _lowerShield.Stop();
  _guideNodeDic.clear();
  if (_guideRoot) _guideRoot->Destroy();
  ResourcesManager::Instance().UnloadUnusedAssets();
}

}  // namespace market
