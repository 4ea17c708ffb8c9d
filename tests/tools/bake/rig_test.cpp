/*
 * Tests the rig baker from script text to engine data. One part bakes a small figure with its
 * moves and samples poses from it; another reads the headers of name constants made from rigs and
 * pictures; the last lays out skins in an atlas and checks their boxes. The sources are strings
 * held in memory, and the helper that bakes a figure puts the tested text after a fixed armature
 * and include, which the expected values depend on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "bake/names.h"
#include "bake/rig/atlas.h"
#include "bake/rig/moves.h"
#include "bake/rig/rig_baker.h"
#include "engine/skeleton/pose.h"

namespace bake::rig {
namespace {

using engine::Armature;
using engine::Channel;
using testing::HasSubstr;

// `each` repeats the picture for every word after `k:`, giving ten skins of 8 by 8.
constexpr const char* kCast = R"(<svg>
  <picture skin="{k}" each="k: hose hand eye eye.happy pupil brow blush mouth tear" size="8 8"/>
</svg>)";

// `swing` lasts 10 frames: root reaches x 8 at frame 5, the right arm is lifted by 40 throughout,
// and the left foot moves. The figure that baked() makes has no feet, so that last track has
// nothing to act on.
constexpr const char* kGestures = R"(expression glad eyes=happy
gesture swing 10 loop
  root x 5:8; armR lift 40; footL y 5:9)";

Armature baked(const std::string& moves, const std::string& flags = "") {
  const Assets assets(
      {{"common/rig/cast.svg", kCast},
       {"common/rig/gestures.rigpart", kGestures},
       {"toast/slice.rigpart", "body height=<height>\narms at=50,70\nface at=0,90"},
       {"toast/a.rig", "armature a box=9,9 " + flags + "\ninclude slice.rigpart height=320\n" + moves}});
  const Sheets sheets(assets);
  Figure figure(assets, sheets);
  Repertoire repertoire;
  for (const Statement& statement : readScript(assets, *assets.find("toast/a.rig"))) {
    // The figure is offered each statement first and takes those that build it; what it refuses is
    // for the repertoire, which reads gestures and moves.
    if (!figure.accept(statement)) repertoire.accept(statement);
  }
  Armature armature = figure.armature();
  // Runs after the loop, when the figure has all its bones; it puts the moves into the armature
  // that is returned.
  repertoire.perform(figure, armature);
  return armature;
}

// Samples the move named `m`, which the script must therefore define. A name can stand for several
// bones, of which this reads the first; an unknown bone or a missing move throws.
double valueAt(const Armature& armature, const std::string& bone, Channel channel, int frame) {
  engine::Pose pose(armature.bones.size());
  samplePose(armature.moves.at("m"), frame, pose);
  return pose[armature.names.at(bone).front()][channel];
}

// A linear key 4:8 starts from 0, so frame 1 gives 2. The last key holds to the end of a `once`
// move, while a loop is back at its first key at frame 10. Layers on one channel add up: 3, plus 2
// at the top of the wave a quarter of the way through, plus 1, makes 6. Scale multiplies with
// squash, 2 * (1 - .25) = 1.5. `show` and `face` switch at their key without blending, so frame 3
// still has the old value.
TEST(Rigs, LayersGiveTheirValues) {
  const struct {
    const char* move;
    const char* bone;
    Channel channel;
    int frame;
    double value;
  } cases[] = {
      {"10 once; body y 4:8/linear", "body", Channel::y, 1, 2},
      {"10 once; body y 4:8", "body", Channel::y, 10, 8},
      {"10 loop; body y 0:1 4:8", "body", Channel::y, 10, 1},
      {"8 loop; body y 3 wave(2,1); body y 1", "body", Channel::y, 2, 6},
      {"8 once; body scale 2; body squash .25", "body", Channel::scaleY, 0, 1.5},
      {"8 once; arms lift 30", "armL", Channel::rotation, 0, 30},
      {"8 once; body show 0:0 4:1", "body", Channel::opacity, 3, 0},
      {"8 once; face 4:glad", "pupilL", Channel::look, 3, 0},
      {"8 once; face 4:glad", "pupilL", Channel::look, 4, 2},
      // Gestures stretch to the move and scale to the figure, which is twice their height and has no feet.
      {"20 loop; do swing", "root", Channel::x, 10, 16},
      {"; do swing times=3 power=.5", "root", Channel::x, 25, 8},
      {"; do swing mirror", "armL", Channel::rotation, 0, 40},
      {"; do swing skip=arms", "armR", Channel::rotation, 0, 0},
      {"20 loop; do swing to=10; do swing from=10", "armR", Channel::rotation, 10, -40},
  };
  // For the gestures, frame 10 of 20 is the gesture's frame 5, and 8 doubles to 16. Without a
  // length, `times=3` gives 30 frames, where frame 25 is the middle of the third round, and half
  // power makes 8 of 16. A lifted right arm turns by -40, its mirror image on the left by 40.
  // Where `to=10` meets `from=10`, the arm has -40 and not the sum of both.
  for (const auto& [move, bone, channel, frame, value] : cases) {
    EXPECT_NEAR(valueAt(baked(std::string("move m ") + move), bone, channel, frame), value, 1e-3) << move;
  }
}

TEST(Rigs, AFigureThatFacesLeftMirrorsGesturesButNotItsOwnMoves) {
  // `n` mirrors the gesture but keeps its own layer, so root is at -16 and body at 3. `m` has to
  // take over both as they are: mirroring once more on `do n` would bring root back to 16. It also
  // takes its looping from `n`.
  const Armature armature = baked("move n; do swing; body x 3\nmove m; do n", "left");
  EXPECT_EQ(valueAt(armature, "root", Channel::x, 5), -16);
  EXPECT_EQ(valueAt(armature, "body", Channel::x, 5), 3);
  EXPECT_TRUE(armature.moves.at("m").loops);
}

TEST(Rigs, EventsKeepTheirFrameWhateverTheMoveDoes) {
  // The gesture is stretched from 10 frames to 20, but the event at 12 is given in the move's own
  // frames and stays there.
  const Armature armature = baked("move m 20 loop; do swing; event hit at=12; event set at=0");
  EXPECT_EQ(armature.moves.at("m").events,
            (std::map<std::string, int, std::less<>>{{"hit", 12}, {"set", 0}}));
}

// Frames count from 0, so an event in a move of 8 must lie below 8 and be whole, whereas a key is
// refused here at 9. Circles are caught for includes as well as for moves that do themselves.
TEST(Rigs, FaultsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"bone hat on=head", "no bone head"},
      {"bone hat art=felt", "no skin felt"},
      {"bone hat hiden", "takes no \"hiden\""},
      {"bone <n>", "no parameter <n>"},
      {"include a.rig", "circle"},
      {"move m 8; do swing", "\"loop\" or \"once\""},
      {"move m 8 once; do m", "circle"},
      {"move m 8 once; do swim", "no gesture or move swim"},
      {"move m 8 once; feet y 1", "no bone footL"},
      {"move m 8 once; body y 9:1", "outside the move"},
      {"move m 8 once; body y 4:1 2:0", "out of order"},
      {"move m 8 once; face gald", "no expression"},
      {"move m 8 once; event hit at=8", "within the move"},
      {"move m 8 once; event hit at=1.5", "within the move"},
      {"move m 8 once; event hit at=1; event hit at=2", "already has the event hit"},
      {"gesture g 8; event hit at=2\nmove m 8 once; do g", "belongs in a move"},
  };
  for (const auto& [line, message] : cases) {
    // Checks for the path as well as the message, since a fault in the tested text must not be
    // blamed on the included slice.rigpart.
    EXPECT_THAT([line = line] { baked(line); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("toast/a.rig:"), HasSubstr(message))))
        << line;
  }
}

// So that bake where names the line that makes a rig.
TEST(Rigs, ItsFilesAreMadeAtItsArmatureLine) {
  const Assets assets({{"common/rig/cast.svg", kCast},
                       {"common/rig/gestures.rigpart", kGestures},
                       {"toast/a.rig", "# Toast\narmature a box=9,9\nbody height=40"}});
  const std::vector<Job> jobs = rigBaker(assets).plan(*assets.find("toast/a.rig"));
  ASSERT_EQ(jobs.size(), 2u);
  for (const Job& job : jobs) EXPECT_EQ(job.where.text(), "assets/toast/a.rig:2") << job.output;
}

TEST(Rigs, TheirNamesBecomeConstantsOfTheirOwner) {
  const Assets assets(
      {{"common/rig/cast.svg", kCast},
       {"common/rig/gestures.rigpart", kGestures},
       {"toast/a.rig",
        "armature a box=9,9\nbody height=40\narms at=0,20\nbone float\nname toast-crust body\n"
        "move hop 8 once; body y 4:2; event up at=4\nmove sit; do swing"}});
  const auto headers = nameHeaders(assets);
  // Headers are grouped by folder. common/rig holds a part and a cast but no rig, so `toast` is
  // the sole entry.
  ASSERT_EQ(headers.size(), 1u);
  const std::string& header = headers.at("toast");
  for (const char* line : {"namespace nibbleton::toast::rig::a {", "engine::RigName file{\"bone/toast/a\"};",
                           "engine::MoveName hop{\"hop\"};", "engine::MoveName sit{\"sit\"};",
                           "engine::BoneName body{\"body\"};", "engine::SkinName cast_arm{\"cast_arm\"};",
                           "engine::EventName up{\"up\"};", "engine::BoneName float_{\"float\"};"}) {
    EXPECT_THAT(header, HasSubstr(line));
  }
  // A gesture is no move of its own, a keyword's constant ends in "_", and a name that is no identifier has
  // no constant.
  EXPECT_THAT(header, testing::Not(HasSubstr("swing")));
  EXPECT_THAT(header, testing::Not(HasSubstr("crust")));
}

// A maintainer tells a picture's constant from its path, also where two paths would come to one name.
TEST(Rigs, PicturesAreNamedAfterTheirPathsApartWhereTwoWouldMeet) {
  std::string sheet = "<svg folder='toast'>";
  // A slash turns into `_`, so `light/1` and `light_1` would both be `light_1`. The path with the
  // slash keeps the plain name, and the one with its own underscore gets `light__1`.
  for (const char* path : {"lid/1", "light_1", "light/1", "a-b", "a_b", "a/b"})
    sheet += fmt::format("<picture path='{}' box='0 0 4 4'/>", path);
  const Assets assets({{"common/rig/cast.svg", kCast}, {"toast/a.svg", sheet + "</svg>"}});
  const std::string header = nameHeaders(assets).at("toast");
  for (const char* line : {R"(lid_1{"toast/lid/1.png"})", R"(light_1{"toast/light/1.png"})",
                           R"(light__1{"toast/light_1.png"})", R"(a_b{"toast/a/b.png"})"}) {
    EXPECT_THAT(header, HasSubstr(line));
  }
  // "a-b" and "a_b" meet again with "__": neither has a constant.
  EXPECT_THAT(header, testing::Not(HasSubstr("toast/a-b.png")));
  EXPECT_THAT(header, testing::Not(HasSubstr("toast/a_b.png")));
}

TEST(Rigs, NumberedRigsNameWhatFollowsTheirNumberOnce) {
  // Makes a rig whose armature and hat bone carry the number `n`. Move names are passed in whole,
  // so they can hold a different number, as `a3_sit` does in rig a2.
  const auto rig = [](const std::string& n, const std::string& moves) {
    return "armature a" + n + " box=9,9\nbody height=40\nbone a" + n + "_hat\n" + moves;
  };
  const Assets assets(
      {{"common/rig/cast.svg", kCast},
       {"common/rig/gestures.rigpart", kGestures},
       {"toast/a1_x.rig", rig("1", "move a1_hop 8 once; body y 4:2")},
       {"toast/a2_x.rig", rig("2", "move a2_hop 8 once; body y 4:2\nmove a3_sit 8 once; body y 4:2")},
       {"toast/b1_x.rig", rig("1", "move b1_hop 8 once; body y 4:2")}});
  // a1_x and a2_x form the family `an_x`. Both have a `hop` after their number, and `sit` is found
  // in a2 alone, but each comes out as a constant for the ending.
  const std::string header = nameHeaders(assets).at("toast");
  // What one member has is named too, as is a name of another number that a member holds.
  for (const char* line : {"namespace nibbleton::toast::rig::an_x {", "engine::MoveEnding hop{\"hop\"};",
                           "engine::MoveEnding sit{\"sit\"};", "engine::BoneEnding hat{\"hat\"};"}) {
    EXPECT_THAT(header, HasSubstr(line));
  }
  // A rig alone of its letters is no family.
  EXPECT_THAT(header, testing::Not(HasSubstr("rig::bn_x")));
}

TEST(Rigs, SkinsAreCroppedAndKeepTheirPlaceOnTheirPivot) {
  const Picture square{.markup = R"(<rect x="20" y="-100" width="40" height="30" fill="red"/>)"};
  Armature armature{.skins = {{"hat", {}}}};
  Atlas({{.picture = square, .pivot = {30, 60}}}, 2).describe(armature);
  // The rectangle's left edge is 20 - 30 = -10 from the pivot. With y counted upwards it spans 70
  // to 100, so its bottom is 70 - 60 = 10. A margin of 1 on every side then gives -11, 9 and a
  // size of 42 by 32.
  EXPECT_EQ(armature.skins[0].looks.at(0).box, (engine::Rect{-11, 9, 42, 32}));
}

// Cells of very different heights are where shelves leave most space empty.
TEST(Rigs, CellsLieApartWithoutOverlapInAPictureLittleLargerThanThey) {
  // Appends `count` cells of one size; the calls nest to mix several sizes in a list.
  const auto many = [](std::vector<std::pair<int, int>> sizes, int count, std::pair<int, int> size) {
    sizes.insert(sizes.end(), count, size);
    return sizes;
  };
  const std::vector<std::vector<std::pair<int, int>>> cases{
      many({{100, 300}}, 20, {50, 50}),
      many(many(many({{300, 250}, {280, 260}}, 4, {120, 80}), 8, {60, 40}), 10, {30, 30}),
      {{64, 64}}};
  // The space expected between cells and along the edges. It has to match what Atlas leaves, as
  // all the bounds below are built on it.
  constexpr int kGutter = 6;
  for (const auto& sizes : cases) {
    std::vector<Drawing> drawings;
    Armature armature;
    double cellArea = 0;
    for (const auto& [width, height] : sizes) {
      // The skin index is the count before this drawing is added, so drawing i belongs to
      // armature.skins[i]. The skin below must be added in the same round to keep the two lists in
      // step.
      drawings.push_back(
          {.picture = {.box = {0, 0, double(width), double(height)}}, .skin = int(drawings.size())});
      armature.skins.push_back({std::to_string(drawings.size()), {}});
      // Each cell is charged for one gutter in each direction, as neighbours share the space
      // between them. The first case comes to 106 * 306 + 20 * 56 * 56 = 95156.
      cellArea += double(width + kGutter) * (height + kGutter);
    }
    Atlas(drawings, 1).describe(armature);

    const engine::Rect& first = armature.skins[0].looks.at(0).atlas;
    // Looks store their place as fractions of the atlas, so a known cell size divided by its
    // fraction gives the atlas size: a cell 100 wide that fills a quarter means 400.
    const double atlasWidth = sizes[0].first / first.width, atlasHeight = sizes[0].second / first.height;
    std::vector<engine::Rect> cells;
    for (std::size_t i = 0; i < sizes.size(); ++i) {
      const engine::Rect& atlas = armature.skins[i].looks.at(0).atlas;
      cells.push_back({atlas.x * atlasWidth, atlas.y * atlasHeight, atlas.width * atlasWidth,
                       atlas.height * atlasHeight});
      EXPECT_NEAR(cells.back().width, sizes[i].first, 1e-6);
      EXPECT_GE(cells.back().x, kGutter - 1e-6);
      EXPECT_GE(cells.back().y, kGutter - 1e-6);
      EXPECT_LE(cells.back().right() + kGutter, atlasWidth + 1e-6);
      EXPECT_LE(cells.back().top() + kGutter, atlasHeight + 1e-6);
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
      for (std::size_t j = 0; j < i; ++j) {
        // Grows one cell by the gutter on all sides, less a hair, so that cells exactly one gutter
        // apart pass despite rounding while closer ones intersect.
        const engine::Rect grown{cells[j].x - kGutter + 1e-6, cells[j].y - kGutter + 1e-6,
                                 cells[j].width + 2 * kGutter - 2e-6, cells[j].height + 2 * kGutter - 2e-6};
        EXPECT_FALSE(grown.intersects(cells[i])) << "cells " << j << " and " << i;
      }
    }
    // At most a quarter on top of the cells and their gutters may be empty; for the first case the
    // atlas must stay below 118945.
    EXPECT_LT(atlasWidth * atlasHeight, 1.25 * cellArea);
  }
}

}  // namespace
}  // namespace bake::rig
