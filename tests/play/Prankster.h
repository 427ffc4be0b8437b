// A restless player, seeded: taps whatever can be tapped and wherever nothing can, drags, holds, types, leaves the game
// and comes back, and moves the phone's clock. Each move is a few frames through the real input path; none throws.
#pragma once

#include <deque>
#include <random>

#include "harness/Harness.h"

namespace market {

class Prankster {
 public:
  enum class Move { Tap, Poke, Drag, Hold, Rest, Type, Leave, Clock, Relaunch, Kill };

  explicit Prankster(std::uint64_t seed) : _dice(seed) {}

  // Draws the next move. Relaunches and kills are left to the caller, who owns the game.
  Move Draw();
  // Plays any move but those two.
  void Play(Harness& game, Move move);

  // The last moves, oldest first, for a failure's message.
  std::string Journal() const;
  void Note(std::string line);

  // How many times a control of each panel was tapped.
  const std::map<std::string, long>& Tapped() const { return _tapped; }

  bool OneIn(unsigned times) { return _dice() % times == 0; }
  double UpTo(double most) { return std::uniform_real_distribution<double>(0, most)(_dice); }

 private:
  Vec2 Anywhere();
  Vec2 Near(Vec2 point);

  std::mt19937_64 _dice;
  std::deque<std::string> _journal;
  std::map<std::string, long> _tapped;
};

}  // namespace market
