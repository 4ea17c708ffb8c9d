/*
 * Runs particle systems for set times and checks how many particles live, where they are and how
 * they look. The fixture paints two small pictures into a temporary folder and collects what the
 * journal reports. Descriptions reach a system as a plist file, so these tests also cover writing
 * and reading that format.
 */
#include "engine/particles/particle_system.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/world.h"

namespace engine {
namespace {

class ParticleSystemTest : public WorldTest {
 protected:
  ParticleSystemTest() {
    engine.files().setSearchPaths({folder});
    engine.journal().listen([this](auto, std::string_view text) { errors.emplace_back(text); });
    EXPECT_TRUE(Image({8, 8}, kWhite).save(folder / "img/x2/white.png"));
    EXPECT_TRUE(Image({8, 8}, Color::hex(0x00ff00)).save(folder / "img/x2/green.png"));
  }
  ~ParticleSystemTest() override { std::filesystem::remove_all(folder); }

  ParticleSystem& add(Node& parent, ParticleDescription description) {
    // Replaces any pictures the caller gave, and each call overwrites the same test.plist.
    description.pictures = {"white.png"};
    writeFile(folder / "img/x2/test.plist", description.toPlist());
    return parent.add<ParticleSystem>("test.plist");
  }

  const Path folder = std::filesystem::temp_directory_path() / ("particles-test-" + std::to_string(getpid()));
};

TEST_F(ParticleSystemTest, EmitsForItsTimeThenRemovesItselfWithTheLastParticle) {
  const Ref<ParticleSystem> system =
      add(stage, {.burst = 5, .rate = 20, .duration = 0.5, .life = {1, 1}}).setAutoRemoveOnFinish();
  pass(0.9);
  // The burst of 5 and 20 * 0.5 = 10 more are all still alive, as none is older than its one
  // second.
  EXPECT_EQ(system->count(), 15u);
  // At 1.45 s the particles emitted near 0.5 s still live; by 1.55 s they are gone, and the
  // reference turns empty with the node.
  pass(0.55);
  ASSERT_TRUE(system);
  pass(0.1);
  EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, StoppingLetsTheParticlesLiveOn) {
  ParticleSystem& system = add(stage, {.rate = 600, .life = {1, 1}});
  pass(3);
  // 600 a second, each living one second, settle at about 600. Half a second after the stop, half
  // of them are left.
  EXPECT_NEAR(system.count(), 600, 10);
  system.stop();
  pass(0.5);
  EXPECT_NEAR(system.count(), 300, 10);
  pass(0.6);
  EXPECT_EQ(system.count(), 0u);
  // Without setAutoRemoveOnFinish an empty system stays in the tree.
  EXPECT_TRUE(system.isAlive());
}

TEST_F(ParticleSystemTest, PositioningDecidesWhatParticlesFollow) {
  const std::pair<Positioning, Vec2> cases[] = {
      {Positioning::free, {10, 0}}, {Positioning::relative, {10, 100}}, {Positioning::attached, {30, 100}}};
  for (const auto& [positioning, expected] : cases) {
    Node& parent = stage.add<Node>();
    auto& system = add(parent, {.burst = 1, .speed = {}, .positioning = positioning}).setPosition({10, 0});
    // The particle must be born before anything moves. Then the system moves in x and its parent
    // in y, so the position tells which of the two it followed.
    ticks(1);
    system.setX(30);
    parent.setY(100);
    ticks(1);
    expectNear(system.worldPositions().at(0), expected);
  }
}

TEST_F(ParticleSystemTest, TheNodeAimsAndScalesTheJetButGravityStaysDown) {
  auto& system =
      add(stage, {.burst = 1, .life = {2, 2}, .angle = {90, 90}, .speed = {50, 50}, .gravity = {0, -100}});
  system.setRotation(90).setScale(2);
  // The extra tick is the one in which the particle is born. The jet, turned from up to right,
  // covers 50 * 2 * 1 = 100; gravity is doubled too but not turned, giving -200 / 2 = -100.
  pass(1 + kTick);
  EXPECT_NEAR(system.worldPositions().at(0).x, 100, 0.01);
  EXPECT_NEAR(system.worldPositions().at(0).y, -100, 2);
}

TEST_F(ParticleSystemTest, DrawsItsTintedPictureOrTheReplacement) {
  auto& system = add(stage, {.colours = {Color::hex(0xffff00)}, .burst = 1, .speed = {}, .size = {10, 10}});
  system.setPosition({10, 10});
  ticks(1);
  // The particle stays behind at (10, 10), where the capture looks for it.
  system.setPosition({500, 500});
  const auto shot = [&] { return engine.renderer().capture({&system}, {0, 0, 20, 20}); };
  EXPECT_EQ(shot().at(20, 20), Color::hex(0xffff00));
  // The capture has two pixels to a unit, so column 5 is x = 2.5, left of the particle, which
  // starts at 5.
  EXPECT_EQ(shot().at(5, 20).a, 0);
  system.setImage("green.png");
  // The replacement must still be found after the cache is emptied. Green times the yellow tint is
  // green again.
  engine.textures().clear();
  EXPECT_EQ(shot().at(20, 20), Color::hex(0x00ff00));
}

TEST_F(ParticleSystemTest, AMissingOrDamagedFileIsReportedAndSkipped) {
  writeFile(folder / "img/x2/bad.plist", "<plist><dict><key>rate</key>");
  for (const char* file : {"none.plist", "bad.plist"})
    stage.add<ParticleSystem>(file).setAutoRemoveOnFinish();
  ticks(1);
  // Systems that could not load count as finished, so they remove themselves.
  EXPECT_TRUE(stage.children().empty());
  EXPECT_THAT(std::exchange(errors, {}),
              testing::ElementsAre("missing particles none.plist", "damaged particles bad.plist"));
}

}  // namespace
}  // namespace engine
