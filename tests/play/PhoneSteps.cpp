/*
 * Buys things by tapping through the phone's apps and the cart's dialogs, then judges from the
 * screen whether the purchase went through. A tap on something not in sight answers false, so
 * chained steps stop at the first one missing. The closing steps run after success and failure
 * alike, which brings the player back to the floor.
 */
#include "play/PhoneSteps.h"

#include "engine/core/Strings.h"
#include "play/StockSteps.h"

namespace market::PhoneSteps {
namespace {

constexpr char kCloseApp[] = "Panel_Phone/Content/PhoneContent/*/Button_Close";
constexpr double kComeToRest = 0.6;

bool TapAndRest(Harness& game, std::string_view path) {
  if (!game.Sees(path)) return false;
  game.TapWhenReady(path);
  game.Wait(kComeToRest);
  return true;
}

// A player who is short of coins turns the lucky cat down.
bool TapToPay(Harness& game, std::string_view path) {
  // The second tap both detects the refusal and dismisses it: finding a close button there means
  // nothing was paid.
  return TapAndRest(game, path) && !TapAndRest(game, "Panel_LuckyCat/*Button_Close");
}

bool BuyLevel(Harness& game, std::string_view app, std::string_view track) {
  bool bought = false;
  if (OpenApp(game, app)) {
    const std::string row = Format("{0}/Tracks/Item_{1}/", Page(app), track);
    const std::string level = game.TextOf(row + "Text_CurLevel");
    // The tap alone proves nothing; the level shown must differ from the one read before it.
    bought = TapToPay(game, row + "Button_Upgrade") && game.TextOf(row + "Text_CurLevel") != level;
  }
  ClosePhone(game);
  return bought;
}

}  // namespace

std::string Page(std::string_view app) { return Format("Panel_Phone/Content/PhoneContent/{0}", app); }

void OpenPhone(Harness& game) {
  if (!game.Sees("Panel_Phone")) TapAndRest(game, "Panel_Main/BottomBar/Button_Phone");
}

void ClosePhone(Harness& game) {
  if (game.Sees("Panel_Phone")) TapAndRest(game, "Panel_Main/BottomBar/Button_Close");
}

bool OpenApp(Harness& game, std::string_view app) {
  OpenPhone(game);
  // An app left open is closed first, since the icons are tapped on the home screen.
  CloseApp(game);
  return TapAndRest(game, Format("Panel_Phone/Content/AppContent/Button_{0}", app));
}

void CloseApp(Harness& game) { TapAndRest(game, kCloseApp); }

bool BuyUpgrade(Harness& game, std::string_view track) { return BuyLevel(game, "MarketUpgrade", track); }

bool BuyStaff(Harness& game, std::string_view track) { return BuyLevel(game, "MarketEmployment", track); }

bool BuyFeature(Harness& game, std::string_view feature) {
  const std::string sheet = Page("AI") + "/Image_InfoPage/";
  // The feature's button brings up the sheet, and only Image_OpenAI showing there after payment
  // counts as bought.
  const bool bought = OpenApp(game, "AI") && TapAndRest(game, Format("{0}/Button_{1}", Page("AI"), feature)) &&
                      TapToPay(game, sheet + "Button_OpenAI") && game.Sees(sheet + "Image_OpenAI");
  ClosePhone(game);
  return bought;
}

bool BuyCartCapacity(Harness& game) {
  TapAndRest(game, "Panel_Main/BottomBar/Button_Cart");
  const bool paid = TapAndRest(game, "Panel_CartInfo/*/Button_ExpandCapacity") &&
                    TapToPay(game, "Panel_CartCapacity/Content/Button_AddByMoney");
  // A dialog still open after the tap counts as a refusal, and this closes it even when nothing
  // was paid.
  const bool refused = TapAndRest(game, "Panel_CartCapacity/Content/Button_Close");
  StockSteps::ClosePage(game);
  return paid && !refused;
}

}  // namespace market::PhoneSteps
