// The second-hand stall. It stages one deal after another: the invitation is spent, the good is revealed, a customer
// walks in, the two haggle, and the customer leaves.
#pragma once

#include "shopfloor/hud/NavMenu.h"

namespace market {

class AnimLifecycleEvent;
class PlayerBar;
class SaltFishCustomer;
class SaltFishEmoji;
class SaltFishGuide;
class StartTrading;
class TalkBox;
class Trading;

enum class Bout { Arrival, Customer, Player };
enum class Mood { Calm, Pondering, Happy, Upset };

class Panel_SaltedFish : public UIBasePanel {
 public:
  void InitUI() override;
  void OnShow() override;
  void OnHide(Action callback) override;

  // ---- For the views of a deal. A callback runs once the banner has left or the whole line stands.

  void ShowTrading();
  // The trade takes no input while the banner passes.
  void ShowBout(Bout bout, Action callback = {});

  void ShowCustomerTalk(std::string_view text, Action callback = {});
  void ShowMyTalk(std::string_view text, Action callback = {});
  void HideCustomerTalk();
  void HideMyTalk();
  // Fades out both boxes and the emoji.
  void HideDialog(Action callback = {});
  // The player's line and, if asked for, the customer's answer, as one exchange.
  void ShowBidderTalk(std::string mytalk, bool showCustomerTalk, std::string customertalk, Action callback);

  const std::string& CustomerName() const { return _customerName; }
  SaltFishEmoji& Emoji() const { return *_emoji; }
  void ShowMood(Mood mood);
  // Afterwards the stall is idle again.
  void CustomerLeave(bool success, Action callback = {});

 private:
  void Configure(const Attributes& attributes) override { attributes.Read("backgrounds", _bgs); }

  void UpdateData();
  void SwitchPanel(NavType type, bool open);

  void InitSaltFish();
  void ClearStage();
  void SwitchPicture();
  void ShowInvitations(const std::string& time, const std::string& count);
  void JudgeAdButtonState();
  void ShowRankDot();

  void OnClickStartButton();
  void OnClickAdGetButton();
  void ShowStartTrading();
  void ShowGetGood(Action callback);
  void HideGetGood();
  void CustomerEnter();
  void HideBout();
  void AnswerBidderTalk(const std::string& customertalk, const Action& callback);

  void Restart(Job& job, Tween motion);

  PlayerBar* _topBar = nullptr;
  NavMenu* _navMenu = nullptr;
  StartTrading* _card = nullptr;
  Trading* _trading = nullptr;
  SaltFishCustomer* _customers = nullptr;
  SaltFishEmoji* _emoji = nullptr;
  SaltFishGuide* _guide = nullptr;
  TalkBox *_myDialog = nullptr, *_customerDialog = nullptr;
  AnimLifecycleEvent* _smoke = nullptr;
  std::vector<SpritePtr> _bgs;

  AnimLifecycleEvent* _customer = nullptr;
  std::string _customerName;
  int _gameTotalCount = 0;
  Job _controlsFade, _reveal, _bout, _talk, _backgroundChange;
};

}  // namespace market
