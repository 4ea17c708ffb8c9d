/*
 * Checks how a rigged figure plays its moves, swaps a bone's picture for a saved painting, and
 * saves itself as an image. Moves are judged by the name that the armature reports at chosen
 * times. Pictures are judged by capturing the figure and reading one pixel, so the colours of the
 * saved test images tell which file is being shown.
 */
#include "nibbleton/toolkit/armature_base.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/render/renderer.h"
#include "names/jelly.h"
#include "nibbleton/characters/character_test.h"

namespace nibbleton {

using namespace jelly::rig::gd_sg1;
namespace {

class ArmatureBaseTest : public CharacterTest {
 protected:
  Color seenAt(Vec2 point) {
    // Captures the figure alone, so nothing else in the scene can colour the pixel.
    return game.engine().renderer().capture({&figure}, Rect::around(point, {1, 1})).at(0, 0);
  }

  ArmatureBase& figure = add<ArmatureBase>({.file = "bone/jelly/gd_sg1"});
};

TEST_F(ArmatureBaseTest, WhatFollowsAMoveRunsOnceUnlessTheMoveIsInterrupted) {
  std::string story;
  // The next play interrupts this move after 0.5 seconds, so its callback must never run.
  figure.play(moves::gd_zs, [&] { story += "dropped"; });
  game.wait(0.5);
  // The length returned is not divided by the speed: it is 1.5 here, while the next test finds the
  // same move at speed 2 over between 0.7 and 0.8 seconds, which fits 1.5 / 2 = 0.75.
  EXPECT_EQ(figure.play(moves::gd_zs, {.speed = 2}), 1.5);
  game.wait(2);
  // Adds the move that is current when the callback runs, so the story shows both that it ran once
  // and that it ran during the last move of the two.
  figure.playInTurn({"gd_chi_cx2", "gd_yt"}, [&] { story += figure.armature().move(); });
  game.wait(5);
  EXPECT_EQ(story, "gd_yt");
}

TEST_F(ArmatureBaseTest, PerformWaitsForTheMove) {
  figure.line(figure.perform(moves::gd_zs, {.speed = 2}), figure.playing(moves::gd_huxi));
  game.wait(0.7);
  EXPECT_EQ(figure.armature().move(), "gd_zs");
  game.wait(0.1);
  EXPECT_EQ(figure.armature().move(), "gd_huxi");
}

TEST_F(ArmatureBaseTest, ShowsTheLatestPaintingOrElseItsStandIn) {
  const drive::ScratchFolder resources;
  auto paths = game.engine().files().searchPaths();
  // Added at the end, so the game's own search paths are kept and still come first.
  paths.push_back(resources.path());
  game.engine().files().setSearchPaths(paths);
  const Color standIn{0, 0, 255};
  ASSERT_TRUE(Image({16, 16}, standIn).save(resources.path() / "img/x2/changeimg/belly.png"));
  const Path saved = figure.game().cameraPhotoPath() / "belly.png";
  const auto shown = [&] {
    figure.changeBoneWithFile(bones::sg_jz2, "belly.png");
    return seenAt(figure.bone(bones::sg_jz2).worldBox().centre());
  };

  EXPECT_EQ(shown(), standIn);
  // Both paintings are saved under one name, so a picture kept from the first save would fail the
  // second round.
  for (const Color paint : {Color{255, 0, 0}, Color{0, 255, 0}}) {
    ASSERT_TRUE(Image({16, 16}, paint).save(saved));
    EXPECT_EQ(shown(), paint);
  }
  resize_file(saved, file_size(saved) / 2);
  EXPECT_EQ(shown(), standIn);
}

// The largest the game saves is the largest screen at picture density; decoding a larger one could freeze
// the game.
TEST_F(ArmatureBaseTest, APaintingLargerThanAnyTheGameSavesIsDamaged) {
  const drive::ScratchFolder resources;
  auto paths = game.engine().files().searchPaths();
  paths.push_back(resources.path());
  game.engine().files().setSearchPaths(paths);
  const Color standIn{0, 0, 255}, paint{255, 0, 0};
  ASSERT_TRUE(Image({16, 16}, standIn).save(resources.path() / "img/x2/changeimg/belly.png"));
  const struct {
    PixelSize size;
    // The first size lies exactly on the limit. The other two pass it by one pixel on one side and
    // are one pixel on the other, so each side must be checked by itself and not the area.
    bool damaged;
  } kCases[]{{{2520, 1440}, false}, {{2521, 1}, true}, {{1, 1441}, true}};
  for (const auto& [size, damaged] : kCases) {
    SCOPED_TRACE(fmt::format("{} x {}", size.width, size.height));
    ASSERT_TRUE(Image(size, paint).save(figure.game().cameraPhotoPath() / "belly.png"));
    testing::internal::CaptureStderr();
    figure.changeBoneWithFile(bones::sg_jz2, "belly.png");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(seenAt(figure.bone(bones::sg_jz2).worldBox().centre()), damaged ? standIn : paint);
    EXPECT_THAT(log, testing::HasSubstr(damaged ? "larger than any the game saves" : ""));
  }
}

TEST_F(ArmatureBaseTest, IsTouchedFadedAndSavedAsOnePicture) {
  EXPECT_EQ(figure.size(), (Size{230, 165}));
  EXPECT_TRUE(figure.isTouchOpaque({480, 270}));
  EXPECT_FALSE(figure.isTouchOpaque({380, 340}));
  // Hiding an unknown bone must do nothing; an error recorded by the game would fail the test in
  // TearDown.
  figure.hideBone(BoneName{"no such bone"});

  ASSERT_TRUE(figure.shotAndSaveAnimal({.name = "me", .extra = {10, 0}}));
  // The picture may still be being written, so the file is measured after the writer has finished.
  figure.engine().renderer().finishWriting();
  // The extra width is added before doubling: (230 + 10) * 2 = 480 and 165 * 2 = 330.
  EXPECT_EQ(Image::measure(figure.game().cameraPhotoPath() / "me.png"), (PixelSize{480, 330}));
  figure.setOpacity(0);
  EXPECT_EQ(seenAt({480, 270}).a, 0);
}

TEST_F(ArmatureBaseTest, ASaveThatCannotBeMadeIsLoggedAndLeavesNothingBehind) {
  const Path camera = figure.game().cameraPhotoPath();
  std::filesystem::remove_all(camera);
  ASSERT_TRUE(engine::writeFile(camera, "a file where the folder should be"));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(figure.shotAndSaveAnimal({.name = "me"}));
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("cannot write"));
  // The failed save must leave the blocking file as it was.
  EXPECT_EQ(*engine::readFile(camera), "a file where the folder should be");
  std::filesystem::remove(camera);
}

}  // namespace
}  // namespace nibbleton
