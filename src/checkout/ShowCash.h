// The till's ten denominations, and the two piles on which the picked change lies.
#pragma once

#include <array>

#include "checkout/Cents.h"
#include "framework/pool/EffectPool.h"

namespace market {

// By key index: five coins, then five notes.
inline constexpr std::array<Cents, 10> kDenominations{1, 5, 10, 50, 100, 500, 1000, 2000, 5000, 10000};
constexpr bool IsCoin(int index) { return index < 5; }

class ShowCash : public Component {
 public:
  void AddCash(int index);
  // Takes the newest piece off its pile.
  void Revocation();
  void ReleaseAll();

 private:
  struct Pile {
    const char* path;
    Vec2 base;
    float thickness;
    int tracked;  // a piece above this many stays in the picture until the till closes
    int count = 0;
  };
  struct Piece {
    Pile* pile;
    Weak<Node> image;
  };

  void Configure(const Attributes& attributes) override;
  void OnCreate() override { _images = EffectPool(Find("Image_Cash")); }

  std::vector<SpritePtr> _cashSprite;
  EffectPool _images;
  Pile _coins{"PennyContent", {-260, 53}, 7, 129}, _notes{"CashContent", {-290, -155}, 5, 229};
  std::vector<Piece> _stack;
};

}  // namespace market
