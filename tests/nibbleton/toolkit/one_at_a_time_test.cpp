/*
 * Plays three overlapping turns and spells their order in letters, small for a start and capital
 * for an end.
 */
#include "nibbleton/toolkit/one_at_a_time.h"

#include <gtest/gtest.h>

#include <string>

namespace nibbleton {
namespace {

TEST(OneAtATime, WhatComesDuringATurnOnlyGoesOnAndTheTurnEndsWithDone) {
  OneAtATime turns;
  std::string story;
  engine::Callback firstDone;
  turns.take([&](engine::Callback done) { story += "a", firstDone = std::move(done); },
             [&] { story += "A"; });
  // Comes while the first turn is open, so "b" is skipped and "B" follows at once.
  turns.take([&](const engine::Callback&) { story += "b"; }, [&] { story += "B"; });
  firstDone();
  turns.take([&](const engine::Callback& done) { story += "c", done(); }, [&] { story += "C"; });
  EXPECT_EQ(story, "aBAcC");
}

}  // namespace
}  // namespace nibbleton
