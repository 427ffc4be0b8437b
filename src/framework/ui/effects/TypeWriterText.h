// Writes the text on its node out one character at a time, by changing the text itself.
#pragma once

#include "engine/scene/Node.h"

namespace market {

class TypeWriterText : public Component {
 public:
  // `length` is the seconds that the characters outside tags take together.
  void StartWriter(std::string_view value, float length, Action callback = {});
  // Shows everything and calls back.
  void OverWriter();
  float CalculateInverval(float length) const;

 private:
  Routine Write(float interval);

  std::u32string _content;
  Action _callback;
  Job _writing;
};

}  // namespace market
