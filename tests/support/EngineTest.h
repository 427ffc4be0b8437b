// The fixture of tests that need a stage and frames but no package: templates are written in the test itself.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/motion/Scheduler.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Input.h"
#include "support/LogCapture.h"

namespace market {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Vec2.
inline void PrintTo(Vec2 v, std::ostream* out) { *out << "(" << v.x << ", " << v.y << ")"; }

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f; }

// The fixture is its own asset source, so templates can refer to others made with Define.
class EngineTest : public testing::Test, public AssetSource {
 protected:
  std::shared_ptr<const Asset> LoadNow(std::string_view location) override {
    const auto found = assets.find(std::string(location));
    if (found == assets.end()) throw std::runtime_error(Format("there is no {0}", location));
    return found->second;
  }

  TemplatePtr Define(const std::string& name, std::string_view xml) {
    const std::string location = std::string(kTemplateFolder) + name;
    auto made = std::make_shared<Template>(location, xml, *this);
    assets[location] = made;
    return made;
  }

  // Each call registers under the same name and replaces the template before it.
  Node& Build(std::string_view xml) { return Define("Test", xml)->Instantiate(Stage::Root()); }

  // The clock moves first, so that the stage and the scheduler work with the new time.
  void Frame() {
    clock.BeginFrame(1.0 / 60);
    stage.Update();
    scheduler.Step();
    input.EndFrame();
    stage.EndFrame();
  }

  void Wait(double seconds) {
    // Rounds to whole frames: 0.1 seconds runs 6, and 0.005 runs none.
    for (long frames = std::lround(seconds * 60); frames > 0; --frames) Frame();
  }

  // With zero steps the loop in Drag is skipped, and with it the division by frames.
  void Tap(Vec2 point) { Drag(point, point, 0); }

  void Drag(Vec2 from, Vec2 to, int frames = 10) {
    input.PointerDown(from);
    Frame();
    for (int frame = 1; frame <= frames; ++frame) {
      input.PointerMove(Lerp(from, to, static_cast<float>(frame) / frames));
      Frame();
    }
    input.PointerUp(to);
    Frame();
  }

  // Declared first and so destroyed last, which lets it catch errors logged while the other
  // members go.
  LogCapture log;
  std::map<std::string, std::shared_ptr<const Asset>> assets;
  Clock clock{0};
  Random random{1};
  Scheduler scheduler;
  Input input;
  Stage stage;
};

}  // namespace market
