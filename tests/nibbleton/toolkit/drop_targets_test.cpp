/*
 * Seats things at numbered places within a set reach.
 */
#include "nibbleton/toolkit/drop_targets.h"

#include <gtest/gtest.h>

namespace nibbleton {
namespace {

TEST(DropTargets, GoToTheNearestFreeOneWithinReachAndToTheLowerOnATie) {
  DropTargets seats(150);
  seats.add({1, {0, 0}});
  seats.add({2, {160, 0}});
  // Exactly 150 away is already out of reach.
  EXPECT_EQ(seats.take({-150, 0}), std::nullopt);
  EXPECT_EQ(seats.take({80, 0}), 1);
  // Place 1 is taken and place 2 is 160 away.
  EXPECT_EQ(seats.take({0, 0}), std::nullopt);
  EXPECT_EQ(seats.take({20, 0}), 2);
}

}  // namespace
}  // namespace nibbleton
