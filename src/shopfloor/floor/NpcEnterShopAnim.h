// The figures of customers walking in: a procession when the shop opens, then one for each who enters.
#pragma once

#include <deque>

#include "engine/assets/Template.h"
#include "framework/ui/UIBase.h"

namespace market {

class NpcEnterShopAnimItem : public Component {
 public:
  // A figure keeps its look for the whole run.
  void Init(int id);
  void PlayAnim(int id, Action callback);
};

class NpcEnterShopAnim : public UIBase {
 public:
  void InitUI() override;

  // Each of the walks once, a second apart and in any order.
  void PlayOpenAnim();
  void PlayEnterAnim();

 private:
  void PlayOnceAnim();
  void Walk(int animId);
  NpcEnterShopAnimItem& GetAnimItem();
  void ReleaseItem(NpcEnterShopAnimItem& item);

  TemplatePtr _figure;
  std::deque<NpcEnterShopAnimItem*> _pool;
  int _figureCount = 0;
  std::vector<int> _animIdList;  // what the procession has yet to play
  Job _procession;
};

}  // namespace market
