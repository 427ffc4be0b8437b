// A diagnostic: as it starts, it logs the time that the Date header of the settings' time page gives.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/net/Http.h"
#include "engine/scene/Component.h"

namespace market {

class NetworkTime : public Component {
 public:
  // Nothing for a request that failed, or, with an error in the log, for an answer that lacks it.
  static std::optional<std::string> DateHeader(const HttpResponse& response);
  // A text that is no date gives the minimum date and an error in the log.
  static DateTime FormattingGMT(std::string_view gmt);

  void GetWebTime();

 private:
  void OnStart() override { GetWebTime(); }
};

}  // namespace market
