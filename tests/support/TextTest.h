// The fixture of tests that lay out or draw text with the real fonts.
#pragma once

#include "engine/app/Application.h"
#include "engine/text/Text.h"
#include "support/EngineTest.h"

namespace market {

class TextTest : public EngineTest {
 protected:
  // A field that is being edited still needs the fonts as it goes.
  void TearDown() override { stage.Shutdown(); }

  Text& BuildText(std::string_view attributes, std::string_view text) {
    Text& made = Build(Format("<text {0}/>", attributes)).Find<Text>("");
    made.SetText(text);
    return made;
  }

  Fonts fonts{Application::PackageBesideProgram() + "/fonts"};
};

}  // namespace market
