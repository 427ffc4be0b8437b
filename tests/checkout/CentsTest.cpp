/*
 * Checks that a typed amount is turned into whole cents digit by digit: decimals after the second
 * are cut off, and a missing digit, a second point or an overflow gives no amount.
 */
#include "checkout/Cents.h"

#include <gtest/gtest.h>

namespace market {
namespace {

TEST(Cents, ATypedAmountIsReadExactly) {
  const std::pair<const char*, std::optional<Cents>> cases[] = {
      {"6.83", 683},
      {"6.830", 683},
      {"6.839", 683},
      {"6.8", 680},
      {"683", 68300},
      {"5.", 500},
      {".5", 50},
      {"0000000000000000000000000.29", 29},
      {"", {}},
      {".", {}},
      {"6.8.3", {}},
      {"6.83.", {}},
      {"92233720368547758.07", INT64_MAX},
      {"92233720368547758.08", {}},
  };
  for (const auto& [typed, cents] : cases) EXPECT_EQ(ParseCents(typed), cents) << typed;
}

}  // namespace
}  // namespace market
