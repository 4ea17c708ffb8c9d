#include "support/sightings.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "drive/headless_game.h"
#include "nibbleton/toolkit/armature_base.h"

namespace support {
namespace {

struct Watched {
  engine::Ref<nibbleton::ArmatureBase> character;
  Sighting sighting;
  engine::Vec2 at;
  bool moving = false;  ///< Or about to move on.
  bool gone = false;
};

}  // namespace

std::vector<Sighting> sightings(const std::string& scene, engine::Size size) {
  drive::HeadlessGame game({.scene = scene, .size = size});
  std::vector<Watched> seen;
  const auto look = [&] {
    const engine::Rect screen = game.child().screen().rect();
    for (Watched& watched : seen) watched.gone = !watched.character;
    for (const auto& character : game.child().all<nibbleton::ArmatureBase>()) {
      const bool inSight = character->isVisible() && character->worldBox().intersects(screen);
      const engine::Vec2 at = character->worldPosition();
      const auto known = std::ranges::find(seen, character, &Watched::character);
      if (known == seen.end()) {
        seen.push_back({character, {inSight, inSight}, at});
      } else {
        known->sighting.last = inSight;
        known->moving = known->at != at || character->hasActions();
        known->at = at;
      }
    }
  };
  game.wrapTicks([&](const engine::Callback& tick) {
    tick();
    if (game.scene() == scene) look();
  });
  look();
  EXPECT_TRUE(game.play()) << scene << " at " << size.width << "x" << size.height;
  std::vector<Sighting> sightings;
  for (const Watched& watched : seen) {
    // One still on its way when the step ends goes under the fade to the next, wherever it is.
    const bool onItsWay = !watched.gone && watched.moving;
    sightings.push_back({watched.sighting.first, watched.sighting.last && !onItsWay});
  }
  return sightings;
}

void expectOutOfSightOnAWideScreen(const std::string& scene) {
  const auto narrow = sightings(scene, {960, 540}), wide = sightings(scene, {1260, 540});
  ASSERT_EQ(narrow.size(), wide.size()) << scene;
  for (size_t i = 0; i < narrow.size(); ++i) {
    EXPECT_FALSE(!narrow[i].first && wide[i].first) << scene << ": character " << i + 1 << " pops up";
    EXPECT_FALSE(!narrow[i].last && wide[i].last) << scene << ": character " << i + 1 << " stops in sight";
  }
}

}  // namespace support
