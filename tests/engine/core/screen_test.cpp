/*
 * Fits windows of several shapes and checks the visible area, the viewport in pixels and the
 * centre.
 */
#include "engine/core/screen.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Screen, FillsFromFourByThreeToTwentyOneByNineAndGetsBarsBeyond) {
  const struct {
    Size pixels;
    Size visible;
    Rect viewport;
  } kCases[]{
      {{1920, 1080}, {960, 540}, {0, 0, 1920, 1080}},  {{1366, 768}, {960, 540}, {0, 0, 1366, 768}},
      {{1024, 768}, {960, 720}, {0, 0, 1024, 768}},    {{2520, 1080}, {1260, 540}, {0, 0, 2520, 1080}},
      {{2000, 540}, {1260, 540}, {370, 0, 1260, 540}}, {{960, 1000}, {960, 720}, {0, 140, 960, 720}},
  };
  // At 2000 by 540 the view stops at 1260 wide, leaving bars of (2000 - 1260) / 2 = 370; at 960 by
  // 1000 they are (1000 - 720) / 2 = 140.
  for (const auto& [pixels, visible, viewport] : kCases) {
    const Screen screen = Screen::fit(pixels);
    EXPECT_EQ(screen.size(), visible) << pixels.width;
    EXPECT_EQ(screen.viewport(pixels), viewport) << pixels.width;
    EXPECT_EQ(screen.centred({480, 270}), screen.centre()) << pixels.width;
  }
}

}  // namespace
}  // namespace engine
