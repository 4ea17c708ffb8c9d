/*
 * Counts arrivals against a total that may change between calls.
 */
#include "nibbleton/toolkit/countdown.h"

#include <gtest/gtest.h>

#include <string>

namespace nibbleton {
namespace {

TEST(Countdown, GoesOnOnceWhenTheLastHasGoneAndCallsAnotherForEachOfTheRest) {
  Countdown gone;
  std::string story;
  for (int i = 0; i < 4; ++i)
    gone.count(
        3, [&] { story += "last "; }, [&] { story += std::to_string(gone.gone()) + " "; });
  // The fifth arrival meets the new total of 5, so it counts as last again.
  gone.count(5, [&] { story += "five"; });
  EXPECT_EQ(story, "1 2 last 4 five");
}

}  // namespace
}  // namespace nibbleton
