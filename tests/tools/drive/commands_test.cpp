/*
 * Plays command scripts against the toy game and checks the success flag, the printed events and
 * the image files. Each run call takes its script from a string and collects the output in
 * another, starting from a setup of its own, so no state passes from one run to the next.
 */
#include "drive/commands.h"

#include <gmock/gmock.h>

#include <sstream>

#include "engine/render/image.h"
#include "support/toy_game.h"

namespace drive {
namespace {

using engine::Color;
using testing::HasSubstr;
using testing::Not;

struct Outcome {
  bool succeeded;
  std::string printed;
};

Outcome run(const std::string& commands, const Setup& setup = support::toySetup()) {
  std::istringstream in(commands);
  std::ostringstream out;
  const bool succeeded = runCommands(setup, in, out);
  return {succeeded, out.str()};
}

TEST(Drive, PrintsEachEventAtItsTime) {
  const Outcome outcome = run("wait 1\n\ndown 3 165 300\nmove 3 700 240\ncancel 3\n");
  EXPECT_TRUE(outcome.succeeded);
  EXPECT_THAT(
      outcome.printed,
      testing::StartsWith("0.000 scene toy\n0.000 status 2\n1.050 flag scored\n1.050 scene loading\n"));
}

TEST(Drive, DragsListsNodesAndLeavesByTheBackKey) {
  const Outcome outcome = run("drag 165 300 400 100 0.5\nnodes\nback\nwait 10\nback\nwait 1\n");
  EXPECT_TRUE(outcome.succeeded);
  // Let go at 400 100, the 90 by 90 ball is listed from 355 115, so its middle is at 400 160: it
  // rides 60 above the finger.
  EXPECT_THAT(outcome.printed, HasSubstr("node ball 355.0 115.0 90.0 90.0 touchable\n"));
  EXPECT_THAT(outcome.printed, testing::ContainsRegex("scene select\n.* status 10\n.* scene gameplay\n$"));
}

TEST(Drive, WhatCannotBeDoneIsAnErrorAndEndsTheRun) {
  for (const std::string command :
       {"jump", "tap 1", "tap a b", "wait -1", "wait 1 2", "film x.png 0", "play"}) {
    const Outcome outcome = run(command + "\nback\n");
    EXPECT_FALSE(outcome.succeeded) << command;
    // The back that follows each bad command must not be carried out, so no scene may start
    // loading after the error.
    EXPECT_THAT(outcome.printed, testing::AllOf(HasSubstr(" error "), Not(HasSubstr("loading")))) << command;
  }
  EXPECT_FALSE(run("shot /proc/nowhere/x.png\n").succeeded);

  // Even with no commands the run fails, because the scene itself cannot be opened.
  const Outcome refused = run("", {.scene = "nowhere"});
  EXPECT_FALSE(refused.succeeded);
  EXPECT_THAT(refused.printed, HasSubstr("no scene \"nowhere\""));
}

TEST(Drive, SavesAShotAndAFilmOfWhatIsOnScreen) {
  const ScratchFolder folder;
  const std::string shot = folder.path() / "shot.png", film = folder.path() / "film.png";
  drive::Setup setup = support::toySetup();
  setup.size = {1920, 1080};
  // The shot comes before the drag and shows the ball where it starts. The drag and the wait last
  // 3.1 seconds, which at one frame a second gives frames at 0, 1, 2 and 3.
  ASSERT_TRUE(
      run("shot " + shot + "\nfilm " + film + " 1\ndrag 165 300 480 210 0.5\nwait 2.6\n", setup).succeeded);

  constexpr Color kBall = Color::hex(0xff0000);
  const auto screen = engine::Image::load(shot).value();
  EXPECT_EQ(screen.size(), (engine::PixelSize{1920, 1080}));
  EXPECT_EQ(screen.at(330, 480), kBall);

  // Four frames of 640 x 360, three to a row; in all but the first the ball is in the middle.
  const auto sheet = engine::Image::load(film).value();
  // Frames are 4 pixels apart: 3 * 640 + 2 * 4 is 1928, and 2 * 360 + 4 is 724.
  ASSERT_EQ(sheet.size(), (engine::PixelSize{1928, 724}));
  EXPECT_NE(sheet.at(320, 180), kBall);
  EXPECT_EQ(sheet.at(644 + 320, 180), kBall);
  EXPECT_EQ(sheet.at(320, 364 + 180), kBall);
}

}  // namespace
}  // namespace drive
