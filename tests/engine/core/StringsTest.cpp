/*
 * Checks text formatting and UTF-8 conversion, above all on input that is incomplete or broken.
 */
#include "engine/core/Strings.h"

#include <gtest/gtest.h>

namespace market {
namespace {

TEST(Strings, FormatFillsWhatItCanAndKeepsTheRest) {
  EXPECT_EQ(Format("{1}还有{0}旬，{1}！", 3, "金老板"), "金老板还有3旬，金老板！");
  EXPECT_EQ(Format("{0:d2}:{1:D2} {2:d3}", 2, 15, -4), "02:15 -004");
  EXPECT_EQ(Format("{0} {1} {2:F2} {3:f1}", 0.1f, 2.0, 6.825001, 3), "0.1 2 6.83 3.0");
  EXPECT_EQ(Format("{1} {x} {} {{0}} {0", 7), "{1} {x} {} {7} {0");
  EXPECT_EQ(Format("{0}{1}", "{1}", "a"), "{1}a");
}

TEST(Strings, Utf8RoundTripsAndSurvivesBrokenBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("a¥旬😀")), "a¥旬😀");
  EXPECT_EQ(CodePointCount("a¥旬😀"), 4);
  // The cut sequence E6 97 gives one replacement mark and spares the z after it; 80 and FF give
  // one each.
  EXPECT_EQ(DecodeUtf8("\xE6\x97z\x80\xFF"), U"\uFFFDz\uFFFD\uFFFD");
}

}  // namespace
}  // namespace market
