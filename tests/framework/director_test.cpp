#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/scratch_folder.h"
#include "engine/input/touch_dispatcher.h"
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_cache.h"
#include "framework/app.h"
#include "framework/game_base.h"
#include "framework/scale_button.h"
#include "support/pinned.h"

namespace zq {
namespace {

class MuteHost : public Host {
  Platform platform() const override { return Platform::desktop; }
  nlohmann::json getGameInfo() override { return {}; }
  std::string deviceLanguage() const override { return "en"; }
  std::string getVersionName() const override { return "1.0.0"; }
  double soundDuration(std::string_view, double fallback) override { return fallback; }
  void appStatus(AppStatus) override {}
  void showToast(std::string_view) override {}
};

/// Tells its life as "<tag>:<hook> ".
class TellingScene : public Scene {
 public:
  TellingScene(GameBase& game, std::string name, std::string& story)
      : Scene(game, std::move(name)), story_(story) {}

  void onKeypadBackHandler() override { tell("back"); }
  Needs needs() const override { return {.pictures = {tag() + ".png"}}; }
  bool takesBackKey() const override { return tag() != "loading"; }

 private:
  void onRender() override {
    Scene::onRender();
    tell("render");
    bindPress([this] { tell("touch"); });
  }
  void onEnterTransitionFinish() override { tell("enter"); }
  void onExitTransitionStart() override { tell("exit"); }
  void onDestructor() override { tell("gone"); }
  void tell(const std::string& hook) { story_ += tag() + ":" + hook + " "; }

  std::string& story_;
};

class TellingGame : public GameBase {
 public:
  using GameBase::GameBase;
  std::string story;

 private:
  std::unique_ptr<Scene> makeScene(std::string_view name, const std::any&) override {
    return name == "nowhere" ? nullptr : std::make_unique<TellingScene>(*this, std::string(name), story);
  }
};

class Scenes : public testing::Test {
 protected:
  Scenes() {
    game.enterScene("A");
    pass(1);
  }
  ~Scenes() override { app.director().clear(); }

  /// What was told during that many ticks.
  std::string pass(int ticks) {
    for (int i = 0; i < ticks; ++i) app.tick();
    return std::exchange(game.story, "");
  }
  /// Makes the game's only pictures small white ones of those names.
  void givePictures(std::initializer_list<const char*> names) {
    for (const char* name : names) {
      ASSERT_TRUE(engine::Image({4, 4}, engine::kWhite).save(pictures.path() / "img/x2" / name));
    }
    app.engine().files().setSearchPaths({pictures.path()});
  }
  void swipe(engine::Vec2 from, engine::Vec2 to) {
    app.engine().touches().down(0, from);
    app.engine().touches().move(0, to);
    app.engine().touches().up(0);
  }

  /// Melts a red old scene away over a blue new one, and checks every fourth frame. Red over blue in part, a
  /// place is never more red than all of it, or than before, and has none where the old scene has gone. Where
  /// whole squares are covered the old scene is drawn as it is, elsewhere through the dots, column band by
  /// column band: a translucent old scene shows any place drawn twice, and one left out, as a jump in red. A
  /// dot left out breaks the wave's likeness along the diagonal, a dot's step right and down. Where the new
  /// scene is left out but shows, it shows as black.
  void meltRedOverBlue(engine::Color red) {
    constexpr engine::PixelSize kDisplay{1280, 720};
    app.director().getRunningScene()->add<engine::ColorLayer>(red);
    game.enterScene("B", {}, Transition::fadetr(1));
    pass(1);
    app.director().getRunningScene()->add<engine::ColorLayer>(engine::Color{0, 0, 255});
    const auto shown = [&] { return app.engine().renderer().captureScreen(kDisplay); };

    std::vector<int> before(size_t(kDisplay.width * kDisplay.height), red.a);
    for (int tick = 1; tick <= 60; tick += 4) {
      SCOPED_TRACE(tick);
      const engine::Image image = shown();
      int faults = 0;
      for (size_t i = 0; i < before.size(); ++i) {
        const engine::Color c = image.pixels()[i];
        faults += c.r > before[i] + 2 || std::abs(c.r + c.b - 255) > 2 || (tick == 1 && c.r < red.a - 1);
        before[i] = c.r;
      }
      constexpr int kStep = 80;  // 60 at 960 x 540. Dots are missing beyond the edges.
      int unlike = 0;
      for (int y = kStep; y + 2 * kStep < kDisplay.height; ++y) {
        for (int x = kStep; x + 2 * kStep < kDisplay.width; ++x) {
          unlike += std::abs(image.at(x, y).r - image.at(x + kStep, y + kStep).r) > 2;
        }
      }
      EXPECT_EQ(faults, 0);
      EXPECT_EQ(unlike, 0);
      pass(4);
    }
  }

  drive::ScratchFolder pictures;
  MuteHost host;
  App app{host, {.dataFolder = "/nonexistent"}};
  TellingGame game{app};
};

TEST_F(Scenes, AChangeIsQueuedAndASecondOneRefused) {
  EXPECT_EQ(game.enterScene("nowhere"), nullptr);
  EXPECT_NE(game.enterScene("B"), nullptr);
  EXPECT_EQ(game.enterScene("C"), nullptr);
  EXPECT_EQ(game.story, "");
  EXPECT_EQ(pass(1), "a:exit a:gone b:render b:enter ");
}

TEST_F(Scenes, ATransitionTakesNoTouchAndKeepsTheBackKeyForTheNewScene) {
  for (const Transition& transition : {Transition::fade(1), Transition::fadetr(1)}) {
    game.enterScene("A", {}, transition);
    EXPECT_EQ(pass(1), "a:exit a:render ");
    swipe({9, 9}, {9, 9});
    app.director().pressBack();
    EXPECT_EQ(pass(59), "");
    EXPECT_EQ(pass(1), "a:gone a:enter a:back ");
    swipe({9, 9}, {9, 9});
    EXPECT_EQ(pass(1), "a:touch ");
  }
}

// Red is the old scene, blue the new one. Along a row of dots that shrink in the wave, each dot is centred on
// its place, a fixed step smaller than the next, and has a rim of a pixel or two on either side.
TEST_F(Scenes, TheOldSceneMeltsAwayInSoftRoundDots) {
  constexpr engine::PixelSize kDisplay{960, 540};
  constexpr double kGrowthPerDot = 2 * 45.0 * 60 / 780;  // Diameter over the wave's length, times the pitch.
  constexpr engine::Color kRed{255, 0, 0}, kBlue{0, 0, 255};
  app.director().getRunningScene()->add<engine::ColorLayer>(kRed);
  game.enterScene("B", {}, Transition::fadetr(1));
  pass(1);
  app.director().getRunningScene()->add<engine::ColorLayer>(kBlue);
  const auto shown = [&] { return app.engine().renderer().captureScreen(kDisplay); };
  const auto red = [](engine::Color c) { return c.r == 255 && c.b == 0; };
  const auto blue = [](engine::Color c) { return c.b == 255 && c.r == 0; };

  EXPECT_EQ(std::ranges::count_if(shown().pixels(), red), 960 * 540);
  pass(29);
  const engine::Image halfway = shown();
  struct Run {
    int from, to, rim;
  };
  std::vector<Run> dots;
  for (int x = 0; x < 960; ++x) {
    const engine::Color c = halfway.at(x, 270);
    if (blue(c)) continue;
    if (dots.empty() || dots.back().to != x) dots.push_back({x, x, 0});
    dots.back().to = x + 1;
    dots.back().rim += !red(c);
  }
  int apart = 0;
  for (size_t i = 0; i < dots.size(); ++i) {
    const Run& dot = dots[i];
    EXPECT_LE(dot.rim, 4) << dot.from;
    if (dot.to - dot.from > 50) continue;  // Where they run together.
    const int cell = (dot.from + dot.to) / 120;
    EXPECT_NEAR((dot.from + dot.to) / 2.0, 60 * cell + 30, 1) << dot.from;
    if (i == 0 || dots[i - 1].to - dots[i - 1].from < 4) continue;
    EXPECT_NEAR(dot.to - dot.from - (dots[i - 1].to - dots[i - 1].from), kGrowthPerDot, 1.5) << dot.from;
    ++apart;
  }
  EXPECT_GE(apart, 5);
  pass(31);
  EXPECT_EQ(std::ranges::count_if(shown().pixels(), blue), 960 * 540);
}

TEST_F(Scenes, EachPlaceOfTheOldSceneIsDrawnOnceAndOnlyFades) { meltRedOverBlue({255, 0, 0, 128}); }

// Drawing on the processor, the new scene is left out where an opaque old one hides it.
TEST_F(Scenes, UnderAnOpaqueOldSceneTheNewOneShowsWhereverTheOldHasGone) {
  const support::Pinned onTwo(2);
  app.engine().renderer().captureScreen({1280, 720});
  ASSERT_TRUE(app.engine().renderer().drawsOnProcessor());
  meltRedOverBlue({255, 0, 0});
}

/// Counts the times that it is drawn.
class CountedNode : public engine::Node {
 public:
  explicit CountedNode(int& draws) : draws_(draws) {}

 private:
  void draw(engine::Renderer&, const engine::Affine&) override { ++draws_; }
  int& draws_;
};

// Soon after the melt begins, the old scene still covers the screen. Drawing on the processor, only what
// hides all of it, whatever lies behind, spares drawing the new one.
TEST_F(Scenes, TheMeltDrawsTheNewSceneOnlyWhereTheOldOneMayShowIt) {
  const support::Pinned onTwo(2);
  const engine::Path solid = pictures.path() / "solid.png", holed = pictures.path() / "holed.png";
  // Large enough to be told opaque; a small picture is drawn as though it were not.
  engine::Image picture({330, 330}, engine::kWhite);
  ASSERT_TRUE(picture.save(solid));
  picture.at(100, 100).a = 254;
  ASSERT_TRUE(picture.save(holed));
  using Build = void (*)(engine::Node & scene, const engine::Path& solid, const engine::Path& holed);
  const std::pair<const char*, Build> cases[] = {
      {"",
       [](engine::Node& scene, auto&, auto&) {
         scene.add<engine::ColorLayer>(engine::Color{255, 0, 0});
       }},
      {"a clear colour",
       [](engine::Node& scene, auto&, auto&) {
         scene.add<engine::ColorLayer>(engine::Color{255, 0, 0, 254});
       }},
      {"",
       [](engine::Node& scene, auto& solid, auto&) {
         scene.add<engine::Node>().add<engine::Sprite>(solid.string()).setAnchor({0, 0}).setScale(6);
       }},
      {"a clear pixel",
       [](engine::Node& scene, auto&, auto& holed) {
         scene.add<engine::Sprite>(holed.string()).setAnchor({0, 0}).setScale(6);
       }},
      {"a gap at the edge",
       [](engine::Node& scene, auto& solid, auto&) {
         scene.add<engine::Sprite>(solid.string()).setAnchor({0, 0}).setPosition({1, 0}).setScale(6);
       }},
      {"light added",
       [](engine::Node& scene, auto& solid, auto&) {
         scene.add<engine::Sprite>(solid.string())
             .setAnchor({0, 0})
             .setScale(6)
             .setBlend(engine::Blend::additive);
       }},
      {"a faded picture",
       [](engine::Node& scene, auto& solid, auto&) {
         scene.add<engine::Sprite>(solid.string()).setAnchor({0, 0}).setScale(6).setOpacity(254);
       }},
      {"a clipping node",
       [](engine::Node& scene, auto& solid, auto&) {
         auto& clip = scene.add<engine::ClippingNode>();
         clip.addStencil<engine::ColorLayer>(engine::kWhite);
         clip.add<engine::Sprite>(solid.string()).setAnchor({0, 0}).setScale(6);
       }},
  };
  const auto shown = [&] { app.engine().renderer().captureScreen({1280, 720}); };
  shown();
  ASSERT_TRUE(app.engine().renderer().drawsOnProcessor());
  for (const auto& [shows, build] : cases) {
    SCOPED_TRACE(shows);
    build(*app.director().getRunningScene(), solid, holed);
    shown();  // As the scene was on, which has its pictures known.
    game.enterScene("B", {}, Transition::fadetr(1));
    pass(1);
    int draws = 0;
    app.director().getRunningScene()->add<CountedNode>(draws);
    EXPECT_TRUE(app.director().getRunningScene()->isShown()) << "to players and touches";
    shown();
    EXPECT_EQ(draws, 1) << "as the change starts, which readies all that the new scene shows";
    pass(1);
    shown();
    EXPECT_EQ(draws, *shows ? 2 : 1);
    pass(30);
    shown();
    EXPECT_GE(draws, *shows ? 3 : 2);
    pass(30);
    draws = 0;
    shown();
    EXPECT_EQ(draws, 1) << "once the melt is over";
    game.enterScene("A");
    pass(1);
  }
}

// Through GL, the boxes cost the finales more than the pixels that they spare.
TEST_F(Scenes, ThroughGlTheMeltDrawsTheNewSceneWhole) {
  const auto shown = [&] { app.engine().renderer().captureScreen({1280, 720}); };
  shown();
  if (app.engine().renderer().drawsOnProcessor()) GTEST_SKIP() << "too few processors here for GL";
  app.director().getRunningScene()->add<engine::ColorLayer>(engine::Color{255, 0, 0});
  game.enterScene("B", {}, Transition::fadetr(1));
  pass(1);
  int draws = 0;
  app.director().getRunningScene()->add<CountedNode>(draws);
  for (int frame = 1; frame <= 3; ++frame) {
    shown();
    pass(1);
    EXPECT_EQ(draws, frame);
  }
}

TEST_F(Scenes, ABackKeyOnTheWayOutOfTheLoadingSceneIsDropped) {
  game.enterScene("loading");
  pass(1);
  game.enterScene("B", {}, Transition::fade(1));
  pass(50);
  app.director().pressBack();
  EXPECT_EQ(pass(20), "loading:gone b:enter ");
}

TEST_F(Scenes, ReplacingCutsATransitionShortAndTakesUpANewScreenShape) {
  game.enterScene("B", {}, Transition::fadetr(1));
  pass(10);
  app.director().resize({1024, 768});
  EXPECT_EQ(app.engine().screen().height, 540);
  app.director().replaceScene(game.wrapScene("C"));
  EXPECT_EQ(pass(1), "a:gone b:enter b:exit b:gone c:render c:enter ");
  EXPECT_EQ(app.director().getRunningScene()->size().height, 720);
  EXPECT_EQ(app.engine().stage().children().size(), 1u);
}

TEST_F(Scenes, PicturesThatOnlyTheLeftSceneShowedAreLetGo) {
  givePictures({"old.png", "kept.png"});
  engine::TextureCache& textures = app.engine().textures();
  // By the tick that ends the change, so that the next frame never holds both scenes' pictures.
  const std::pair<Transition, int> cases[] = {{Transition{}, 1}, {Transition::fade(1), 61}};
  for (const auto& [transition, ticksToGo] : cases) {
    SCOPED_TRACE(transition.time);
    Scene& leaving = *app.director().getRunningScene();
    leaving.add<engine::Sprite>("old.png");
    leaving.add<engine::Sprite>("kept.png");
    const std::weak_ptr<const engine::Texture> old = textures.get("old.png");
    const engine::TexturePtr kept = textures.get("kept.png");  // As the next scene would show it.
    game.enterScene("A", {}, transition);
    pass(ticksToGo - 1);
    EXPECT_FALSE(old.expired()) << "before the change ends";
    pass(1);
    EXPECT_TRUE(old.expired());
    EXPECT_EQ(textures.get("kept.png"), kept);
  }
}

// A step that starts to leave asks for the next one's pictures, and then empties the cache as it goes.
TEST_F(Scenes, WhatTheNextSceneNeedsIsKeptUntilItIsBuilt) {
  givePictures({"b.png", "c.png"});
  engine::TextureCache& textures = app.engine().textures();
  game.readyAhead("B");
  game.readyAhead("nowhere");
  const std::weak_ptr<const engine::Texture> b = textures.find("b.png");
  textures.removeUnused();
  EXPECT_FALSE(b.expired());
  game.enterScene("B");
  pass(2);
  EXPECT_TRUE(b.expired()) << "B is built and shows nothing";

  game.enterScene("C");
  const std::weak_ptr<const engine::Texture> c = textures.find("c.png");
  textures.removeUnused();
  EXPECT_FALSE(c.expired()) << "a queued scene is read ahead too";
  pass(2);
  EXPECT_TRUE(c.expired());
}

TEST_F(Scenes, ReadingAheadFirstLetsGoOfThePicturesThatNothingShows) {
  givePictures({"idle.png", "shown.png", "b.png", "c.png"});
  engine::TextureCache& textures = app.engine().textures();
  app.director().getRunningScene()->add<engine::Sprite>("shown.png");
  const std::weak_ptr<const engine::Texture> idle = textures.get("idle.png");
  const std::weak_ptr<const engine::Texture> shown = textures.find("shown.png");
  game.readyAhead("B");
  const std::weak_ptr<const engine::Texture> b = textures.find("b.png");
  game.readyAhead("C");
  EXPECT_TRUE(idle.expired());
  EXPECT_FALSE(shown.expired());
  EXPECT_FALSE(b.expired()) << "what was read ahead before";
}

TEST_F(Scenes, AButtonAnswersAReleaseOnItOnlyAndASubmitButtonOnlyOnce) {
  int taps = 0;
  app.director()
      .getRunningScene()
      ->add<ScaleButton>(ScaleButton::Definition{.onTap = [&] { ++taps; }, .issubmit = true})
      .setSize({80, 80})
      .setPosition({40, 40});
  swipe({40, 40}, {200, 40});
  pass(10);
  EXPECT_EQ(taps, 0);
  for (int i = 0; i < 2; ++i) {
    swipe({40, 40}, {78, 40});
    pass(10);
  }
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace zq
