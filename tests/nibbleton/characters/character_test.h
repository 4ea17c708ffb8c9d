/*
 * Runs the game headless in one bare scene where tests put their characters. The constructor waits
 * for that scene, so add can be called at once, and TearDown fails a test that leaves errors
 * behind.
 */
#pragma once

#include <gtest/gtest.h>

#include "drive/headless_game.h"
#include "nibbleton/services/in_game.h"

namespace nibbleton {

/// The real game, in an empty scene for characters to stand in.
class CharacterTest : public testing::Test {
 protected:
  CharacterTest() { game.waitForScene("empty"); }
  void TearDown() override { EXPECT_EQ(game.errors(), std::vector<std::string>{}); }

  template <class Character>
  Character& add(typename Character::Def def = {}) {
    auto& character = game.sceneRoot().add<Character>(std::move(def));
    character.setPosition({480, 270});
    return character;
  }

  drive::HeadlessGame game{{.scene = "empty", .packages = {emptyPackage()}}};

 private:
  // Static, because the initialiser of game calls it while the fixture is still being built.
  static zq::Package emptyPackage() {
    SceneTable table;
    table.add({.tag = "empty", .main = layer<StepLayer>(), .bare = true});
    return makePackage(std::move(table));
  }
};

}  // namespace nibbleton
