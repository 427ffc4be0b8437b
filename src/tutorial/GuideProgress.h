// How far the player has come: the checkpoint to resume from and the finished steps. Both live in the save aggregate,
// but are stored by Save and not by the autosave.
#pragma once

#include <vector>

namespace market {

struct Guide;

// The row of the "Guides" table, or nothing.
const Guide* FindGuide(int guideId);

class GuideProgress {
 public:
  // Answers false for a player who has never started the tutorial.
  bool Load();
  void Save() const;

  int Checkpoint() const;
  void SetCheckpoint(int guideId);

  const std::vector<int>& Completed() const;
  bool IsComplete(int guideId) const;
  void Complete(int guideId);
  // Every step of the table with a smaller id.
  void CompleteBefore(int guideId);
  void Forget(int guideId);
  void ForgetFrom(int guideId);
};

}  // namespace market
