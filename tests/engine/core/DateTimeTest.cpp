/*
 * Checks parsing, formatting and calendar arithmetic of DateTime under a fixed time zone. The
 * fixture sets the zone for the whole process before each test and puts the old one back
 * afterwards, so expected local times do not depend on the machine.
 */
#include "engine/core/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/Clock.h"

namespace market {
namespace {

// In a zone that is an hour ahead of Greenwich, and two from 29 March 2026.
class DateTimeTest : public testing::Test {
 protected:
  DateTimeTest() {
    // Copied before setenv, which may invalidate the pointer. An unset variable stays distinct
    // from an empty one.
    if (const char* zone = std::getenv("TZ")) _zone = zone;
    // In this notation -1 means east of Greenwich. Summer time runs from the last Sunday in March
    // to the last in October.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    tzset();
  }
  ~DateTimeTest() override {
    _zone ? setenv("TZ", _zone->c_str(), 1) : unsetenv("TZ");
    tzset();
  }

  static DateTime At(std::string_view text) { return DateTime::Parse(text).value(); }

 private:
  std::optional<std::string> _zone;
};

TEST_F(DateTimeTest, ShowsTheWallClockInLocalTime) {
  // This is 08:05:07 in Greenwich, shown as 09:05:07. The fraction is dropped, and SSS is no known
  // field and stays as text.
  const Clock clock(1772352307.9);
  EXPECT_EQ(DateTime::Now().Unix(), 1772352307);
  EXPECT_EQ(DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss.SSS"), "2026-03-01 09:05:07.SSS");
  EXPECT_EQ(DateTime::Now().ToString("yyyyMMddHHmmss"), "20260301090507");
  EXPECT_EQ(DateTime::Today(), At("2026-03-01T00:00:00"));
}

TEST_F(DateTimeTest, DaysFollowTheCalendarAndDifferencesTheSeconds) {
  const DateTime noon = At("2026-03-28 12:00:00");
  // The clocks go forward that night, so noon to noon is only 23 hours.
  EXPECT_EQ(noon.AddDays(1) - noon, 23 * 3600);
  EXPECT_TRUE(noon.SameDay(At("2026-03-28 00:00:00")));
  EXPECT_FALSE(noon.SameDay(noon.AddSeconds(12 * 3600)));
  EXPECT_EQ(At("2028-02-29 08:00:00").AddYears(-1), At("2027-02-28 08:00:00"));
}

TEST_F(DateTimeTest, TheMinimumSurvivesStorageAndNothingIsEarlier) {
  EXPECT_EQ(At(DateTime::Min().ToString()), DateTime::Min());
  // A value far below the range is raised to the minimum.
  EXPECT_EQ(DateTime::FromUnix(-1e30).ToString(), "0001-01-01 00:00:00");
}

TEST_F(DateTimeTest, ReadsHttpDatesInAnyZone) {
  EXPECT_EQ(DateTime::ParseHttp("Tue, 02 Jun 2026 08:00:00 GMT"), At("2026-06-02 10:00:00"));
  // 08:00 at +08:00 is midnight in Greenwich, which is 02:00 in local summer time.
  EXPECT_EQ(DateTime::ParseHttp("Tue, 02 Jun 2026 08:00:00 GMT+08:00"), At("2026-06-02 02:00:00"));
  EXPECT_EQ(DateTime::ParseHttp("Tue, 02 Jun 2026 08:00:00 -01:30"), At("2026-06-02 11:30:00"));
}

TEST_F(DateTimeTest, RejectsWhatIsNoDate) {
  for (const char* text : {"", "soon", "2026-02-29 00:00:00", "2026-03-01 24:00:00", "2026-03-01 -1:00:00",
                           "Tue, 02 Jux 2026 08:00:00 GMT", "Tue, 02 Jun 2026 08:00:00 CST"}) {
    // Both parsers must refuse each text, including a zone abbreviation such as CST.
    EXPECT_FALSE(DateTime::Parse(text) || DateTime::ParseHttp(text)) << text;
  }
}

}  // namespace
}  // namespace market
