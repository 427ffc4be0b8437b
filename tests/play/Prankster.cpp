/*
 * Plays random moves on a running game and keeps a journal of them. The caller draws a move with
 * Draw, carries out relaunches and kills itself, and hands the rest to Play, which notes the move
 * and sends it through the harness. Moves, targets and lengths come from the one generator _dice,
 * so the order of draws is part of what a seed stands for: one extra draw shifts what comes after
 * it.
 */
#include "play/Prankster.h"

#include <fmt/ranges.h>

#include "engine/core/Strings.h"

namespace market {
namespace {

// Note drops the oldest line at this length, so a long run still gives a short journal.
constexpr size_t kJournalLength = 30;

// Shop names and the like: Chinese, Latin, digits, emoji, markup, and nothing at all.
constexpr std::array kTexts{"旺旺超市", "a", "12.50", "😀🍎", "<b>粗</b>", "'); DROP TABLE prefs; --", "  ", "%s{0}\n"};

// From a second to thirty years, sometimes back, as when a phone's clock is set by hand.
constexpr double kADay = 86400;
constexpr std::array kClockJumps{1.0,   59.0,    600.0,  3600.0,      5 * 3600.0,   kADay,           3 * kADay,
                                 -60.0, -3600.0, -kADay, 400 * kADay, -400 * kADay, 30 * 365 * kADay};

}  // namespace

// Subtracts the odds from the roll until it falls below zero. A roll of 700 leaves 180 after Tap
// and 30 after Poke, and Drag takes it to -80, so the move is a drag.
Prankster::Move Prankster::Draw() {
  // Out of a thousand.
  static constexpr std::array<std::pair<Move, int>, 10> kOdds{{{Move::Tap, 520},
                                                               {Move::Poke, 150},
                                                               {Move::Drag, 110},
                                                               {Move::Hold, 40},
                                                               {Move::Rest, 80},
                                                               {Move::Type, 30},
                                                               {Move::Leave, 25},
                                                               {Move::Clock, 25},
                                                               {Move::Relaunch, 10},
                                                               {Move::Kill, 10}}};
  int roll = static_cast<int>(_dice() % 1000);
  for (const auto& [move, odds] : kOdds) {
    if ((roll -= odds) < 0) return move;
  }
  // Reached only if the odds add up to less than a thousand; as they stand they add up to exactly
  // that.
  return Move::Rest;
}

void Prankster::Play(Harness& game, Move move) {
  switch (move) {
    case Move::Tap: {
      std::vector<Seen> targets = Screen::All();
      std::erase_if(targets, [](const Seen& seen) { return !seen.Tappable(); });
      // Returning the nested call keeps the pause at the end of Play from being drawn twice.
      if (targets.empty()) return Play(game, Move::Poke);
      const Seen& target = targets[_dice() % targets.size()];
      const auto point = target.FindReach().point;
      if (!point) return Play(game, Move::Poke);
      // Here as in the other cases the note comes before the input, so that the journal already
      // names a move that fails halfway.
      Note("tap " + target.path);
      // Counts under the panel's name, the path up to its first slash.
      ++_tapped[target.path.substr(0, target.path.find('/'))];
      // Now and then twice, as an impatient finger does.
      game.TapAt(*point);
      if (OneIn(6)) game.TapAt(*point);
      break;
    }
    case Move::Poke: {
      const Vec2 point = Anywhere();
      Note(Format("poke {0} {1}", point.x, point.y));
      game.TapAt(point);
      break;
    }
    case Move::Drag: {
      const Vec2 from = Anywhere(), to = OneIn(2) ? Anywhere() : Near(from);
      const double seconds = UpTo(0.5);
      Note(Format("drag {0} {1} to {2} {3} in {4}", from.x, from.y, to.x, to.y, seconds));
      game.Drag(from, to, seconds);
      break;
    }
    case Move::Hold: {
      const Vec2 point = Anywhere();
      const double seconds = UpTo(3);
      Note(Format("hold {0} {1} for {2}", point.x, point.y, seconds));
      game.Down(point);
      game.Wait(seconds);
      game.Up(Near(point));
      break;
    }
    case Move::Rest: {
      const double seconds = OneIn(10) ? UpTo(60) : UpTo(2);
      Note(Format("rest {0}", seconds));
      game.Wait(seconds);
      break;
    }
    case Move::Type: {
      // Keys are pressed in half of the cases with a field selected, and always without one, so
      // they also reach the game when nothing takes text.
      if (Input::Get().Selected() && OneIn(2)) {
        const std::string text = kTexts[_dice() % kTexts.size()];
        Note("type " + text);
        game.Type(text);
      } else {
        static constexpr std::array kKeys{Key::Backspace, Key::Enter, Key::Escape};
        const Key key = kKeys[_dice() % kKeys.size()];
        Note(Format("key {0}", static_cast<int>(key)));
        game.Press(key);
      }
      break;
    }
    case Move::Leave: {
      const double seconds = OneIn(4) ? UpTo(600) : UpTo(3);
      Note(Format("leave for {0}", seconds));
      game.App().SetFocus(false);
      game.Wait(seconds);
      game.App().SetFocus(true);
      game.Step();
      break;
    }
    case Move::Clock: {
      const double seconds = kClockJumps[_dice() % kClockJumps.size()];
      Note(Format("clock {0}", seconds));
      Clock::Get().ShiftWall(seconds);
      game.Step();
      break;
    }
    case Move::Relaunch:
    case Move::Kill: throw std::logic_error("the caller relaunches");
  }
  if (OneIn(3)) game.Wait(UpTo(0.3));
}

std::string Prankster::Journal() const { return fmt::format("{}", fmt::join(_journal, "\n")); }

void Prankster::Note(std::string line) {
  if (_journal.size() == kJournalLength) _journal.pop_front();
  // The line goes in as an argument, not as a format, so braces in typed text stay as they are.
  _journal.push_back(fmt::format("{:.1f} {}", Clock::Now(), line));
}

Vec2 Prankster::Anywhere() {
  const Vec2 window = Stage::Get().WindowSize();
  // Braces evaluate from left to right, so x is drawn before y and a seed gives the same point
  // again.
  return Stage::Get().WindowToCanvas({static_cast<float>(UpTo(window.x)), static_cast<float>(UpTo(window.y))});
}

Vec2 Prankster::Near(Vec2 point) {
  return point + Vec2{static_cast<float>(UpTo(80) - 40), static_cast<float>(UpTo(80) - 40)};
}

}  // namespace market
