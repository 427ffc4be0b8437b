// The steps that dim the screen, leave one widget lit, point at it and wait until it is used. One whose widget stays
// out of reach completes by itself, since the player could never end it.
#pragma once

#include <optional>

#include "tutorial/steps/GuideBase.h"

namespace market {

class GuideHole;
class ScrollView;

class GuideHighLight : public GuideBase {
 public:
  void InitGuide() override;

 protected:
  void OnEnter() override;
  void OnClick() override;
  void OnExit() override;
  void LateUpdate() override;

  // Where the shelves must stand before the widget is lit, if that matters.
  virtual std::optional<int> SnapPoint() const;

  bool _handDismissed = false;

 private:
  void Light();
  void Follow();
  void PinList(const Node* widget);
  void PlaceHand(const Rect& target);
  void PlaceHint(const Rect& hole);
  Rect HandTarget() const;
  bool InReach() const;
  void NoteTap();
  void OnWidgetUsed();

  GuideHole* _hole = nullptr;
  Node *_hand = nullptr, *_glowCircle = nullptr, *_hint = nullptr;
  Weak<ScrollView> _pinnedList;
  Job _giveUp;
  bool _lit = false, _tappedInside = false;
};

// For a widget with many keys: the hand gets out of the way at the first touch.
class GuideHighLightHideHand : public GuideHighLight {
  void Update() override;
};

// For a shelf cell, which is scrolled into view first.
class GuideHighLightGoodsShelf : public GuideHighLight {
  std::optional<int> SnapPoint() const override;
  void OnExit() override { GuideBase::OnExit(); }
};

}  // namespace market
