/*
 * Lays the picked change on a coin pile and a note pile. One stack keeps the order across both, so
 * pieces come off newest first.
 */
#include "checkout/ShowCash.h"

#include "engine/ui/Image.h"

namespace market {
namespace {

// Pieces kept for the next customer's change; a larger pile makes more while it lies there.
constexpr int kKeptPieces = 4;

}  // namespace

REGISTER_COMPONENT(ShowCash);

void ShowCash::Configure(const Attributes& attributes) {
  attributes.Read("sprites", _cashSprite);
  if (_cashSprite.size() != kDenominations.size()) attributes.Fail("every denomination needs a sprite");
}

void ShowCash::AddCash(int index) {
  Pile& pile = IsCoin(index) ? _coins : _notes;
  auto& image = _images.Take<Image>();
  image.SetSprite(_cashSprite[index]);
  image.SetNativeSize();
  image.node().SetParent(Find(pile.path));
  // The count rises before it is used: the first coin lies at y 53 + 7 = 60, the second at 67.
  image.node().SetPosition(pile.base + Vec2{0, pile.thickness * static_cast<float>(++pile.count)});
  _stack.push_back({&pile, image.node()});
}

void ShowCash::Revocation() {
  if (_stack.empty()) return;
  const auto& [pile, image] = _stack.back();
  // Compares the count before it falls: of 130 coins the last stays in the picture, while the
  // 129th is hidden.
  if (pile->count-- <= pile->tracked) image->SetActive(false);
  _stack.pop_back();
}

void ShowCash::ReleaseAll() {
  _images.ReleaseAll();
  _images.Shrink(kKeptPieces);
  _stack.clear();
  _coins.count = _notes.count = 0;
}

}  // namespace market
