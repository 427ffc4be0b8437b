#include "tutorial/GuideProgress.h"

#include "framework/save/GameSaveManager.h"
#include "framework/save/SavedRecords.h"
#include "model/config/JsonManager.h"
#include "tutorial/GuideIds.h"

namespace market {
namespace {

GameSave& Saves() { return GameSaveManager::Instance().GameSaves; }

}  // namespace

const Guide* FindGuide(int guideId) {
  const auto& guides = JsonManager::Instance().Guides();
  const auto found = std::ranges::find(guides, guideId, &Guide::Id);
  return found == guides.end() ? nullptr : &*found;
}

bool GuideProgress::Load() {
  SetCheckpoint(Prefs::GetInt(PrefKeys::CurrentGuideIdKey, GuideIds::kChain1));
  if (Prefs::GetString(PrefKeys::CompleteGuideIdKey).empty()) return false;

  if (auto list = LoadList<int>(PrefKeys::CompleteGuideIdKey)) {
    Saves().completeGuideId = std::move(*list);
  } else {
    // Taking the owner of a damaged list for a new player would put the training shop in place of theirs, so the
    // list is made again from the checkpoint, and kept for the next start.
    CompleteBefore(Checkpoint());
    Save();
  }
  return true;
}

void GuideProgress::Save() const {
  Prefs::SetInt(PrefKeys::CurrentGuideIdKey, Checkpoint());
  SaveList(PrefKeys::CompleteGuideIdKey, Completed());
  Prefs::Flush();
}

int GuideProgress::Checkpoint() const { return Saves().triggerGuideId; }
void GuideProgress::SetCheckpoint(int guideId) { Saves().triggerGuideId = guideId; }

const std::vector<int>& GuideProgress::Completed() const { return Saves().completeGuideId; }
bool GuideProgress::IsComplete(int guideId) const { return std::ranges::count(Completed(), guideId) > 0; }

void GuideProgress::Complete(int guideId) {
  if (!IsComplete(guideId)) Saves().completeGuideId.push_back(guideId);
}

void GuideProgress::CompleteBefore(int guideId) {
  for (const Guide& guide : JsonManager::Instance().Guides()) {
    if (guide.Id < guideId) Complete(guide.Id);
  }
}

void GuideProgress::Forget(int guideId) { std::erase(Saves().completeGuideId, guideId); }

void GuideProgress::ForgetFrom(int guideId) {
  std::erase_if(Saves().completeGuideId, [=](int id) { return id >= guideId; });
}

}  // namespace market
