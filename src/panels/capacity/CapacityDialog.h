// The base of the dialogs that sell one step of a capacity track, for coins or for a rewarded video.
#pragma once

#include "framework/ui/UIBasePanel.h"
#include "model/core/Track.h"

namespace market {

class CapacityDialog : public UIBasePanel {
 public:
  void InitUI() override;

 protected:
  static constexpr char kCoinsButton[] = "Content/Button_AddByMoney";
  static constexpr char kPriceText[] = "Content/Button_AddByMoney/Text_NeedMoney";
  static constexpr char kVideoButton[] = "Content/Button_AddByAd";

  virtual TrackInfo<> Info() const = 0;
  // The model's step, and the events that announce it.
  virtual void Upgrade() = 0;
  // What the video button is called in the usage reports.
  virtual std::string Placement() const = 0;

  virtual bool Charge(float price);
  virtual void OnShortOfCoins();
  // Just before the step that a video has paid for.
  virtual void OnVideoWatched() = 0;

  // Both are 0 at the top of the track.
  float Price() const;
  int Gain() const;

  void ShowPrice();
  // The video button beside the coins button, or the coins button alone in the middle.
  void OfferVideo(bool offered);

 private:
  void OnClickAddByMoneyButton();
  void OnClickAddByAdButton();
};

}  // namespace market
