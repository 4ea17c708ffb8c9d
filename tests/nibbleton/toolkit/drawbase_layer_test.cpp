/*
 * Paints on parts with the tip of a pen and checks which check points go, when a part counts as
 * finished, and how the painting looks when a bone wears it. Easel sets up a stage with a layer
 * and a tray, adds oval parts and turns points on the screen into touches. Model supplies the
 * bone, and the last test carries a painting from the easel to the model by way of a saved file.
 * That file must survive the end of the first stage, so both stages share one data folder.
 */
#include <set>

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "names/jelly.h"
#include "nibbleton/toolkit/armature_base.h"
#include "nibbleton/toolkit/stage.h"

namespace nibbleton {

using namespace jelly::rig::gd_sg1;
namespace {

// The colour of an unpainted part. Its brightest channel is far above 150, so bare pixels do not
// count as a dark fringe in the last test.
constexpr Color kBare{240, 200, 120};
const std::vector<Ink> kInks{{{255, 0, 0}, "particle/hong.plist"},
                             {{0, 255, 0}, "particle/lv.plist"},
                             {{0, 0, 255}, "particle/lan.plist"}};
// Where the pen's tip lies from the finger. To paint at (400, 200) the finger must be at (440,
// 250), which is why the touches below subtract this.
constexpr Vec2 kTip{-40, -50};

/// A painting step with three pens, whose tray is ready.
class Easel : public Stage {
 public:
  explicit Easel(Path data = {}) : Stage(kWide, std::move(data)) {
    tray = layer.loadUI({.tray = {.image = "hamburg/bbq/ui.png", .rest = {1040, 230}},
                         .penImage = "common/circle/{}.png",
                         .penName = "pen{}",
                         .places = {{85, 380}, {85, 240}, {85, 100}}});
    game.wait(1.6);
  }

  /// An oval part with a smooth edge.
  Canvas& addOval(Rect box, int checkPoints) {
    Image oval(pixelsFor(box.size()));
    const Vec2 radius{oval.width() / 2.0, oval.height() / 2.0};
    for (int y = 0; y < oval.height(); ++y) {
      for (int x = 0; x < oval.width(); ++x) {
        // The distance from the centre, as a share of the radius. Alpha falls from full to nothing
        // just inside 0.97: with radius.y at 180 it is full up to about 0.964, so the edge is
        // about one pixel wide at the top and bottom.
        const double out = std::hypot((x + 0.5) / radius.x - 1, (y + 0.5) / radius.y - 1);
        oval.at(x, y) = kBare.withAlpha(std::uint8_t(255 * std::clamp((0.97 - out) * radius.y, 0.0, 1.0)));
      }
    }
    const Path file = pictures_.path() / "oval.png";
    EXPECT_TRUE(oval.save(file));
    return layer.loadPart(
        {.image = file, .position = box.centre(), .checkPoints = checkPoints, .onFinish = [this] {
           ++finishes;
         }});
  }

  /// Paints with the pen's tip from one point of the screen to another, in one move.
  void stroke(Vec2 from, Vec2 to) {
    game.down(0, from - kTip);
    game.move(0, to - kTip);
    game.up(0);
  }

  /// Dabs check points away until `left` remain. Each dab puts off the finish that the last one began.
  void paintDownTo(Canvas& part, std::size_t left) {
    // A touch that merely goes down paints nothing, so each dab lands 3 beside the point and then
    // moves onto it. The finger is lifted once, after the last dab. The point is taken by value
    // because the list shrinks under the stroke.
    while (part.partPoints().size() > left) {
      const Vec2 point = part.toWorld(part.partPoints().front());
      game.down(0, point + Vec2{3, 0} - kTip);
      game.move(0, point - kTip);
    }
    game.up(0);
  }

  // Pens count from 1 and the tray's list from 0, so pick(2) taps pens()[1].
  void pick(int pen) { game.tap(tray->pens()[pen - 1]->worldPosition()); }

  // Loaded as the members are initialised: after the Stage base, whose scene it needs, and before
  // the constructor's body, which puts the tray into it.
  DrawbaseLayer& layer = scene().loadLayer<DrawbaseLayer>("easel", PaintStyle{.penImagePath = "common/finger",
                                                                              .inks = kInks,
                                                                              .penScale = 1.4,
                                                                              .tip = kTip,
                                                                              .penMin = {30, 17},
                                                                              .penMax = {910, 450}});
  Ref<PenTray> tray;
  int finishes = 0;

 private:
  drive::ScratchFolder pictures_;
};

constexpr Rect kPart{400, 150, 260, 180};

TEST(Painting, CheckPointsAreAsManyAsAskedAndLieApartOnThePicture) {
  Stage stage;
  const auto picture = stage.game.engine().textures().get("common/grottoes.png");
  for (const int count : {32, 58, 107}) {
    const auto points = spreadCheckPoints(*picture, count);
    EXPECT_EQ(points.size(), count);
    Vec2 sum;
    for (const Vec2 point : points) {
      sum += point;
      EXPECT_TRUE(picture->isOpaqueAt(point));
      // The one point counted is the point itself, so its neighbours are at least 16 away.
      EXPECT_EQ(std::ranges::count_if(points, [&](Vec2 other) { return distance(point, other) < 16; }), 1);
    }
    // The mean lies near the middle, which it would not if the points crowded to one side.
    EXPECT_LT(distance(sum / count, {150, 150}), 10);
  }
}

TEST(Painting, StampsRunBackFromTheTipAndReachLessThan15) {
  struct Case {
    Vec2 from, to;  // From a check point.
    bool strikes;
  };
  // A move of 2 leaves no stamp and one of 2.5 does. A tip that stops 14.9 away strikes, and at 15
  // it does not. The last two strokes start 10 away, within reach, yet the one to 39 misses: the
  // start itself is not stamped, and what counts is where the stamps fall when laid back from the
  // end.
  for (const auto& [from, to, strikes] :
       {Case{{2, 0}, {0, 0}, false}, Case{{2.5, 0}, {0, 0}, true}, Case{{0, 18}, {0, 14.9}, true},
        Case{{0, 18}, {0, 15}, false}, Case{{0, 10}, {0, 40}, true}, Case{{0, 10}, {0, 39}, false}}) {
    Easel easel;
    Canvas& part = easel.addOval(kPart, 32);
    // A copy, since the stroke may take the point out of the list.
    const Vec2 point = part.partPoints()[16];
    easel.stroke(part.toWorld(point) + from, part.toWorld(point) + to);
    EXPECT_EQ(std::ranges::count(part.partPoints(), point) == 0, strikes) << from.y << " to " << to.y;
  }
}

TEST(Painting, FinishesByTheRoundedShareLeft) {
  struct Case {
    int points, left;
    int atOnce, afterPause;
  };
  // The share is rounded to whole percents. 5 of 33 is 15.2, so 15, and finishes at once; 5 of 32
  // is 15.6, so 16, and has to wait for the pause. 21 of 52 rounds to 40 and still finishes after
  // the pause, but 13 of 32 rounds to 41 and does not.
  for (const auto& [points, left, atOnce, afterPause] :
       {Case{33, 5, 1, 1}, Case{32, 5, 0, 1}, Case{52, 21, 0, 1}, Case{32, 13, 0, 0}}) {
    Easel easel;
    Canvas& part = easel.addOval(kPart, points);
    easel.paintDownTo(part, left);
    ASSERT_EQ(part.partPoints().size(), left);
    easel.game.wait(0.05);
    EXPECT_EQ(easel.finishes, atOnce) << left << " of " << points;
    easel.game.wait(2);
    EXPECT_EQ(easel.finishes, afterPause) << left << " of " << points;
  }
}

TEST(Painting, AnyTouchPutsAPendingFinishOffAndTheLastFinishEndsPainting) {
  Easel easel;
  Canvas& first = easel.addOval({200, 150, 260, 180}, 32);
  Canvas& second = easel.addOval({500, 150, 260, 180}, 32);
  // 10 of 32 is 31 percent, few enough to finish after a pause but too many to finish at once.
  easel.paintDownTo(first, 10);
  easel.game.wait(1.5);
  // Far from both parts, and still it calls the pending finish off: even 3 seconds later nothing
  // has finished.
  easel.game.tap({1040, 300});
  easel.game.wait(3);
  EXPECT_EQ(easel.finishes, 0);

  // The second part finishes at once. The touches also set the first part's pause going again, so
  // that one follows within the next 2 seconds.
  easel.game.child().scribble(second, kTip);
  easel.game.wait(0.1);
  EXPECT_TRUE(second.isFinished() && !first.isFinished());
  easel.game.wait(2);
  EXPECT_EQ(easel.finishes, 2);

  // With both parts finished, neither picking a pen nor a stroke may add an event to this count.
  const auto sounds = easel.game.events().all().size();
  easel.pick(2);
  easel.stroke({300, 240}, {340, 240});
  easel.game.wait(5);
  EXPECT_EQ(easel.game.events().all().size(), sounds);
  EXPECT_EQ(easel.finishes, 2);
}

TEST(Painting, PensComeByChanceOrFromTheTrayAndGoBackThere) {
  Easel easel;
  Canvas& part = easel.addOval(kPart, 32);
  std::set<int> dealt;
  for (int turn = 0; turn < 4; ++turn) {
    easel.stroke({100, 100}, {120, 100});
    dealt.insert(easel.layer.colorIndex());
    // The first three turns deal three different pens, and the fourth has to repeat one.
    EXPECT_EQ(dealt.size(), std::min(turn + 1, 3));
    easel.tray->reset();
  }

  const Sprite& icon = *easel.tray->pens()[1];
  easel.game.down(0, icon.worldPosition());
  easel.game.move(0, {900, 530});
  // The finger is at 530, but the pen stops at the 450 of penMax.
  EXPECT_TRUE(isAt(easel.layer.pen().position(), {900, 450}));
  // A second finger must not take the pen over: it stays where the first one leads it.
  easel.game.down(1, {300, 300});
  easel.game.move(0, kPart.centre() - kTip);
  easel.game.move(1, {310, 300});
  EXPECT_TRUE(isAt(easel.layer.pen().position(), kPart.centre() - kTip));
  EXPECT_LT(part.partPoints().size(), 32);
  EXPECT_FALSE(icon.isVisible() || easel.game.loopsSounding().empty());

  easel.game.move(0, {1040, 200});
  easel.game.up(0);
  EXPECT_TRUE(icon.isVisible() && !easel.layer.pen().isVisible() && easel.game.loopsSounding().empty());
  // The pen has gone back to its place, but the tray still remembers it as the one picked.
  EXPECT_EQ(easel.tray->pickOnPen(), 2);
}

/// The jelly's flesh alone, as a bone to paint.
class Model {
 public:
  explicit Model(Stage& stage) : renderer_(stage.game.engine().renderer()) {
    figure_ = stage.main().add<ArmatureBase>(ArmatureBase::Def{.file = "bone/jelly/gd_sg1"});
    figure_->setPosition({500, 260});
    // Everything is hidden first and the flesh alone shown again, so that nothing else gets into
    // the captures. The box is measured from the flesh, and parts made with it match the bone in
    // size and place.
    for (const auto& [name, bones] : figure_->armature().armature().names) figure_->hideBone(name);
    figure_->showBone(bones::flesh);
    box = figure_->bone(bones::flesh).worldBox();
  }

  Image wearing(const std::string& painting) {
    figure_->changeBoneWithFile(bones::flesh, painting);
    return renderer_.capture({figure_.get()}, box);
  }

  Rect box;

 private:
  Renderer& renderer_;
  Ref<ArmatureBase> figure_;
};

// Takes copies because it premultiplies them: without that, two fully transparent pixels of
// different colours would count as a difference nobody can see. Both images must have the same
// size, as the pixels are compared by index.
int greatestDifference(Image a, Image b) {
  a.premultiply();
  b.premultiply();
  int greatest = 0;
  for (std::size_t i = 0; i < a.pixels().size(); ++i) {
    const Color p = a.pixels()[i], q = b.pixels()[i];
    greatest = std::max({greatest, abs(p.r - q.r), abs(p.g - q.g), abs(p.b - q.b), abs(p.a - q.a)});
  }
  return greatest;
}

TEST(Painting, ComesBackOnItsBoneAsPaintedAlsoRepaintedAndAfterARestart) {
  const drive::ScratchFolder data;
  std::optional<Image> painted;
  {
    Easel easel(data.path());
    Model model(easel);
    // The second round paints anew and saves under the same name, so the bone must show the new
    // picture and not the one it wore before.
    for (const int pen : {1, 3}) {
      Canvas& part = easel.addOval(model.box, 20);
      // Pen 1 dabs 25 left of the middle and pen 3 as far to the right, so the mirrored spot stays
      // bare and can be checked below.
      const Vec2 dab = model.box.centre() + Vec2{pen == 1 ? -25.0 : 25.0, 15};
      easel.pick(pen);
      // Starts 100 above the dab, so that paint also runs towards the top edge, where the shape
      // has to hold it back.
      easel.stroke(dab + Vec2{0, 100}, dab);
      painted = easel.game.engine().renderer().capture({&part.base(), &part}, model.box);
      easel.layer.shotAndSave("part.png", part);
      easel.layer.clearNode();

      const Image worn = model.wearing("part.png");
      EXPECT_LE(greatestDifference(worn, *painted), 3) << "pen " << pen;
      // From the world to the picture: two pixels to a unit, with rows counted down from the top.
      const int x = int((dab.x - model.box.x) * 2), y = int((model.box.top() - dab.y) * 2);
      EXPECT_EQ(worn.at(x, y), kInks[pen - 1].color);
      EXPECT_EQ(worn.at(worn.width() - x, y), kBare);
      EXPECT_EQ(worn.at(x, 0).a, 0) << "paint beyond the shape";
      // Every mix of these colours has a bright channel; a dark fringe has none.
      EXPECT_EQ(std::ranges::count_if(worn.pixels(),
                                      [](Color c) {
                                        return c.a > 16 && std::max({c.r, c.g, c.b}) < 150;
                                      }),
                0);
    }
  }
  // The easel is gone by now, so the painting can come only from the data folder. `painted` still
  // holds the second round's picture.
  Stage restarted(kWide, data.path());
  EXPECT_LE(greatestDifference(Model(restarted).wearing("part.png"), *painted), 3);
}

}  // namespace
}  // namespace nibbleton
