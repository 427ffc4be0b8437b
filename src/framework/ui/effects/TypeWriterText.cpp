/*
 * Reveals growing prefixes of decoded text, so a multi-byte character is never split. Write and
 * OverWriter both empty _callback before calling it, so it runs once per start.
 */
#include "framework/ui/effects/TypeWriterText.h"

#include "engine/text/Text.h"

namespace market {

REGISTER_COMPONENT(TypeWriterText);

void TypeWriterText::StartWriter(std::string_view value, float length, Action callback) {
  // Stopped first, because the running routine reads _content.
  _writing.Stop();
  _content = DecodeUtf8(value);
  _callback = std::move(callback);
  _writing = Start(Write(CalculateInverval(length)));
}

void TypeWriterText::OverWriter() {
  _writing.Stop();
  Find<Text>("").SetText(EncodeUtf8(_content));
  Invoke(std::exchange(_callback, {}));
}

float TypeWriterText::CalculateInverval(float length) const {
  int count = 0;
  for (size_t i = 0; i < _content.size(); ++i) {
    // A tag is skipped whole, while a '<' with no '>' after it counts as a character. "<b>Hi</b>"
    // over 1 second counts 2 and gives 0.5.
    const size_t tagEnd = _content[i] == '<' ? _content.find('>', i) : std::u32string::npos;
    if (tagEnd == std::u32string::npos) {
      ++count;
    } else {
      i = tagEnd;
    }
  }
  return length / static_cast<float>(std::max(count, 1));
}

Routine TypeWriterText::Write(float interval) {
  for (size_t shown = 1; shown <= _content.size(); ++shown) {
    Find<Text>("").SetText(EncodeUtf8(_content.substr(0, shown)));
    co_await Seconds(interval);
  }
  Invoke(std::exchange(_callback, {}));
}

}  // namespace market
