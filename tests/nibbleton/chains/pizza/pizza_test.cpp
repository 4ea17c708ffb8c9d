/*
 * Plays the four pizza steps in a headless game and checks what a child would see and hear. Some
 * tests steer raw fingers with down, move and up, where exact distances or moments matter; others
 * let the scripted child play on until a condition holds. Sounds, flags and saved files are read
 * from the game's event log, while positions and skins come from the nodes themselves. Two
 * fixtures hold a running game for the collecting and the topping steps, and both must reach their
 * scene before any node is looked up.
 */
#include "sounds/pizza.h"

#include "engine/render/image.h"
#include "names/pizza.h"
#include "nibbleton/chains/pizza/meter.h"
#include "nibbleton/chains/pizza/pizzaadd/add_layer.h"
#include "nibbleton/chains/pizza/pizzaadd/guest.h"
#include "nibbleton/chains/pizza/pizzacollect/catcher.h"
#include "nibbleton/chains/pizza/pizzacollect/collect_layer.h"
#include "nibbleton/chains/pizza/pizzacollect/ingredient.h"
#include "nibbleton/chains/pizza/pizzacut/flyer.h"
#include "nibbleton/chains/pizza/pizzaopen/box.h"
#include "nibbleton/chains/pizza/pizzaopen/cut.h"
#include "nibbleton/chains/pizza/pizzaopen/jumper.h"
#include "support/sightings.h"
#include "support/step_tests.h"

namespace nibbleton::pizza {

using namespace rig::ps;
namespace {

STEP_TESTS(PizzaOpen, "pizzaopen")
STEP_TESTS(PizzaCut, "pizzacut")
STEP_TESTS(PizzaCollect, "pizzacollect", R"({"moveSpeed": 0})")
STEP_TESTS(PizzaAdd, "pizzaadd")
CHAIN_TEST(Pizza, chains::Pizza)

constexpr Size kWide{1260, 540};

// Counts the sound events that carry the row's id; being a template, it takes voice lines and
// effects alike.
template <class Row>
int played(const drive::HeadlessGame& game, Row row) {
  return game.events().count("sound", row.id);
}

// A lift from 150 to 198 is 48 and must fall back to rest once let go. A lift to 201 is 51, and
// the lid must go while the finger is still down.
TEST(PizzaOpen, TheLidFallsBackUntilItIsLiftedFifty) {
  drive::HeadlessGame game({.scene = "pizzaopen"});
  game.wait(1);
  const auto lid = game.child().find<Box>()->lid();
  const Vec2 rest = lid->position();
  game.drag({480, 150}, {480, 198}, 0.2);
  game.wait(0.1);
  EXPECT_NEAR(lid->y(), rest.y, 1e-6);
  game.down(0, {480, 150});
  game.move(0, {480, 201});
  game.wait(0.4);
  // The Ref held since the start turns false when the lid is removed, which is how the test sees
  // that the step has moved on to the cut.
  EXPECT_FALSE(lid);
  EXPECT_TRUE(game.child().find<Cut>());
}

TEST(PizzaOpen, TheLidsGuideHandStartsWhollyAboveTheBottomEdgeOnEveryScreen) {
  for (const Size size : {Size{960, 540}, Size{1024, 768}, kWide}) {
    drive::HeadlessGame game({.scene = "pizzaopen", .size = size});
    ASSERT_TRUE(game.waitUntil([&] { return bool(game.child().find<GuideFinger>()); }));
    const auto hand = game.child().find<GuideFinger>();
    const Rect box = hand->worldBox();
    // Probes the row at y 1 every 2 units across the hand's box. Testing opacity rather than the
    // box lets an empty margin of the picture hang below the edge.
    for (double x = box.x; x < box.right(); x += 2) {
      ASSERT_FALSE(hand->isTouchOpaque({x, 1})) << size.width << "x" << size.height << " at x " << x;
    }
  }
}

TEST(PizzaOpen, TheDotGoesOnlyForwardAndItsSoundStopsWithIt) {
  drive::HeadlessGame game({.scene = "pizzaopen"});
  ASSERT_TRUE(game.playUntil([&] { return bool(game.child().find<Cut>()); }));
  const auto cut = game.child().find<Cut>();
  game.down(1, {396, 281});
  // The finger goes to 497, back to 450 and then out to 640, yet the dot must stay at 497: neither
  // the step back nor the point far to the right moves it. The finger's height of 400 does not
  // carry over to the dot either.
  for (const double x : {497, 450, 640}) game.move(1, {x, 400});
  EXPECT_EQ(cut->dot().position(), (Vec2{497, 190.5}));
  EXPECT_EQ(game.loopsSounding().size(), 1u);
  // With the finger still down but at rest, 0.2 seconds must be enough for the loop to fall
  // silent.
  game.wait(0.2);
  EXPECT_TRUE(game.loopsSounding().empty());
  // The end of the cut lies between these two moves: at 567 it is still there, at 569 it is gone.
  game.move(1, {567, 400});
  EXPECT_TRUE(cut);
  game.move(1, {569, 400});
  EXPECT_FALSE(cut);
}

TEST(PizzaOpen, ACutDoneInOneMoveStillStartsAndStopsItsSound) {
  drive::HeadlessGame game({.scene = "pizzaopen"});
  ASSERT_TRUE(game.playUntil([&] { return bool(game.child().find<Cut>()); }));
  const auto cut = game.child().find<Cut>();
  // Taken before the press, so that sounds made while getting to the cut are not counted.
  const Seconds before = game.now();
  game.down(1, {396, 281});
  game.move(1, {569, 400});
  EXPECT_FALSE(cut);
  // No game time passes between the press and the finishing move, so the one saw sound must have
  // been stopped 0 seconds after it started. An empty list would mean that it never sounded or was
  // never stopped.
  EXPECT_THAT(game.events().since(before).stoppedAfter(fx::saw.id), testing::ElementsAre(0));
}

TEST(PizzaOpen, PizzasWalkClearOfAWideScreen) {
  drive::HeadlessGame game({.scene = "pizzaopen", .size = kWide});
  std::map<int, Rect> lastSeen;
  // The condition never holds, so play runs to its own end while the callback notes each jumper's
  // box. A jumper that is removed leaves its last box in the map, which is what the checks below
  // need.
  game.playUntil([&] {
    for (const auto& jumper : game.child().all<Jumper>()) lastSeen[jumper->id()] = jumper->worldBox();
    return false;
  });
  // Guards the loop below, which would pass without checking anything if no jumper had been seen.
  ASSERT_EQ(lastSeen.size(), 6u);
  for (const auto& [id, box] : lastSeen) EXPECT_FALSE(box.intersects(Rect::of(kWide))) << id;
  EXPECT_EQ(played(game, voice::jumpedUp), 1);
}

TEST(PizzaAdd, GuestsAndPlatesComeAndGoOutOfSightOfAWideScreen) {
  drive::HeadlessGame game({.scene = "pizzaadd", .size = kWide});
  // Watches guests and plates together; a plate has no type of its own here and is told by its
  // picture.
  support::Sightings comers([](drive::HeadlessGame& game) {
    std::vector<Ref<Node>> nodes;
    for (const auto& guest : game.child().all<Guest>()) nodes.emplace_back(guest);
    for (const auto& plate :
         game.child().all<Sprite>([](Sprite& s) { return s.imageName() == "common/plate.png"; }))
      nodes.emplace_back(plate);
    return nodes;
  });
  {
    // The inner block ends the watch before its sightings are judged, and comers must outlive it
    // because the watch holds its address.
    const support::Watch watch(game, {&comers});
    ASSERT_TRUE(game.play());
  }
  EXPECT_EQ(game.scene(), "happyending");
  for (const support::Sighting& comer : comers.seen()) {
    EXPECT_FALSE(comers.appeared(comer)) << "made at " << comer.first().x << " " << comer.first().y;
    EXPECT_FALSE(comers.vanished(comer)) << "removed at " << comer.last().x << " " << comer.last().y;
  }
}

TEST(PizzaCut, TheGuidesStrokeCutsTheWaitingFoodOnAnyScreen) {
  for (const Size size : {kWide, Size{1024, 768}}) {
    drive::HeadlessGame game({.scene = "pizzacut", .size = size});
    // Nobody cuts for 12 seconds, long enough for the help line to have played once and for a
    // single food to be waiting.
    game.wait(12);
    ASSERT_EQ(game.child().all<Flyer>().size(), 1u);
    EXPECT_EQ(played(game, voice::helpCut), 1);
    game.down(1, {800, 40});  // A resting hand.
    Ref<GuideFinger> finger;
    // Waits for a moment without a guide and then for the next one, so that the stroke is followed
    // from its start and not joined halfway.
    ASSERT_TRUE(game.waitUntil([&] { return !game.child().find<GuideFinger>(); }));
    ASSERT_TRUE(game.waitUntil([&] { return bool(finger = game.child().find<GuideFinger>()); }));
    game.down(0, finger->position() + kFingertip);
    // Keeps the finger on the guide's fingertip as it moves. The loop ends when the guide goes,
    // and after 60 moves at the latest, so a guide that stays cannot hang the test.
    for (int tick = 0; tick < 60 && finger; ++tick) game.move(0, finger->position() + kFingertip);
    EXPECT_EQ(played(game, fx::slice[2]), 1);
  }
}

TEST(PizzaCut, AnEarlySliceDoesAwayWithTheGuideAndThirtyEndTheStep) {
  drive::HeadlessGame game({.scene = "pizzacut"});
  // Adds up the plays of every row of the slice effects, since a cut may sound any of them.
  const auto slices = [&] {
    int count = 0;
    for (const Effect slice : fx::slice.rows()) count += played(game, slice);
    return count;
  };
  // The praise at index 3 marks the halfway point: 14, 15 or 16 slices are accepted there, and at
  // least 30 by the end of the step.
  ASSERT_TRUE(game.playUntil([&] { return played(game, voice::praise[3]) == 1; }));
  EXPECT_NEAR(slices(), 15, 1);
  ASSERT_TRUE(game.play());
  EXPECT_GE(slices(), 30);
  EXPECT_EQ(played(game, voice::praise[1]), 1);
  // The child starts cutting early here, so the help line stays unplayed, whereas the test above
  // hears it once after 12 idle seconds.
  EXPECT_EQ(played(game, voice::helpCut), 0);
}

TEST(PizzaCollect, ThePizzaAndTheWholeRingOfItsSpotlightAreInSightOnEveryScreen) {
  for (const Size size : {Size{960, 540}, Size{1024, 768}, Size{1260, 540}}) {
    drive::HeadlessGame game({.scene = "pizzacollect", .size = size});
    ASSERT_TRUE(game.waitForScene("pizzacollect"));
    const auto spotlight = game.child().find<Spotlight>();
    ASSERT_TRUE(spotlight);
    const Rect screen = spotlight->screen().rect();
    // Starts with the pizza's box and adds the spotlight's sprite children. The size check below
    // then demands exactly one such sprite, so a ring that is missing cannot go unnoticed.
    std::vector<Rect> seen{game.child().find<CollectLayer>()->pizza().worldBox()};
    for (const auto& part : spotlight->children()) {
      if (dynamic_cast<const Sprite*>(part.get())) seen.push_back(part->worldBox());
    }
    ASSERT_EQ(seen.size(), 2u);
    for (const Rect& box : seen) {
      // Two opposite corners are enough: both boxes and the screen are upright rectangles, so the
      // rest of a box lies between them.
      EXPECT_TRUE(screen.contains({box.x, box.y}) && screen.contains({box.right(), box.top()}))
          << size.width << "x" << size.height << " from y " << box.y;
    }
  }
}

class PizzaCatch : public testing::Test {
 protected:
  drive::HeadlessGame game{{.scene = "pizzacollect"}};
  drive::Player& child = game.child();
  // The comma operator waits for the scene before the layer is looked up. Members are initialised
  // in the order of their declaration, so game and child must stay above this line and pizza below
  // it.
  Ref<CollectLayer> layer = (game.waitForScene("pizzacollect"), child.find<CollectLayer>());
  Catcher& pizza = layer->pizza();
};

TEST_F(PizzaCatch, FourAreShownAndTheFifthWaitsForTheChild) {
  // The pizza is left alone for 10 seconds, after which the count must stand at four with the
  // spotlight still lit.
  game.wait(10);
  EXPECT_EQ(pizza.hasCollectNum(), 4);
  EXPECT_TRUE(child.find<Spotlight>());
  child.swipe(pizza, {400, 0});
  EXPECT_EQ(pizza.x(), 630);
  // The guided part must end within a second of the swipe. The further 0.3 seconds let the meter
  // reach 5 and the spotlight go.
  ASSERT_TRUE(game.waitUntil([&] { return !layer->isGuiding(); }, 1));
  game.wait(0.3);
  EXPECT_EQ(child.find<Meter>()->percentage(), 5);
  EXPECT_FALSE(child.find<Spotlight>());
}

TEST_F(PizzaCatch, ALateDemonstrationCatchDoesNotEndTheGuidedDrop) {
  // Pulls the pizza from under the last drop, and brings it back after the demonstration.
  game.wait(2.92 - game.now());
  // Holds the pizza at the left until guiding has begun, with the demonstration's last drop still
  // uncaught.
  game.down(0, pizza.worldBox().centre());
  game.move(0, {220, 90});
  ASSERT_TRUE(game.waitUntil([&] { return layer->isGuiding(); }));
  // Counted after guiding has begun, so the one more expected below is the late drop of the
  // demonstration. The guided drop is the single ingredient still there, and guiding must go on
  // until it is caught.
  const int before = pizza.hasCollectNum();
  game.move(0, {430, 90});
  game.up(0);
  game.wait(3);
  ASSERT_EQ(pizza.hasCollectNum(), before + 1);
  EXPECT_TRUE(layer->isGuiding());
  EXPECT_EQ(child.all<Ingredient>().size(), 1u);
  // The step can still be played to its end after the late catch.
  EXPECT_TRUE(game.play());
}

TEST_F(PizzaCatch, ThePhotoOfTheFullPileLiesExactlyWhereThePileWas) {
  ASSERT_TRUE(game.playUntil([&] { return played(game, fx::bowlFull) == 1; }));
  EXPECT_EQ(pizza.hasCollectNum(), 24);
  EXPECT_TRUE(game.events().has("saved", "photo1.png"));
  EXPECT_NE(pizza.bone(bones::ps1_zpgg).picture(), nullptr);
  EXPECT_TRUE(game.events().has("flag", "pizzaCollectEnter"));
  EXPECT_TRUE(game.events().has("flag", "pizzaCollectEnd"));

  // The pile is the front child of the armature and the photo hangs on a bone, so each can be
  // shown without the other.
  Node& pile = *pizza.armature().children().front();
  // Compared facing both ways, because a match on one side does not prove one on the other.
  for (const Side side : {Side::left, Side::right}) {
    pizza.turnTo(side);
    // Shows either the photo or the pile, never both, and takes the picture of the whole screen.
    const auto look = [&](bool photo) {
      pizza.bone(bones::ps1_zpgg).setVisible(photo);
      pile.setVisible(!photo);
      return game.screenshot();
    };
    const Image photo = look(true), pieces = look(false);
    // Counts pixels whose green differs by more than 80; fewer than 20 on the whole screen still
    // pass as the same picture.
    int unlike = 0;
    for (std::size_t i = 0; i < photo.pixels().size(); ++i)
      unlike += std::abs(photo.pixels()[i].g - pieces.pixels()[i].g) > 80;
    EXPECT_LT(unlike, 20);
  }
}

class PizzaTable : public testing::Test {
 protected:
  // The lookups must follow the wait, as the guests need time to come in. The order of pizzas is
  // the numbering that put relies on.
  void SetUp() override {
    game.wait(3);
    layer = child.find<AddLayer>();
    pizzas = child.all<Guest>();
  }
  Ref<Node> ingredient(int kind) { return child.named(fmt::format("pizzaaddIngredient1_{}", kind)); }
  // Pizzas are numbered from 1: put(6, 2, 3) drags kind 6 to slot 3 of pizzas[1]. The pause lets
  // the topping settle before the next one is taken.
  void put(int kind, int pizza, int slot) {
    child.drag(ingredient(kind), pizzas[pizza - 1]->slotPosition(slot), 0.1);
    game.wait(0.2);
  }

  drive::HeadlessGame game{{.scene = "pizzaadd"}};
  drive::Player& child = game.child();
  Ref<AddLayer> layer;
  std::vector<Ref<Guest>> pizzas;
};

TEST_F(PizzaTable, TheFinaleGetsThePizzasInFinishingOrder) {
  // The second pizza gets its three toppings here while the first gets one, so the second finishes
  // first and must take entry 0. Its toppings are listed in the order they were dropped: slot 3,
  // slot 1, slot 2.
  put(6, 2, 3);
  put(1, 1, 1);
  put(4, 2, 1);
  put(5, 2, 2);
  EXPECT_EQ(layer->pizzasData().pizzas[0],
            (PizzaData::Toppings{{{"ps1_sc3", "ps1_sc3"}, {"ps1_sc1", "ps1_mg"}, {"ps1_sc2", "ps1_x"}}}));
  ASSERT_TRUE(game.play());
  ASSERT_TRUE(game.waitForScene("happyending"));
  const auto first = child.find<PizzaBase>([](PizzaBase& pizza) { return pizza.id() == 1; });
  // Kind 4 went to slot 1 of the pizza that finished first, so the finale's pizza 1 wears its skin
  // there, not that of kind 1 from the other pizza.
  EXPECT_EQ(first->bone(bones::ps1_sc1).skin(), "ps1_mg");
  EXPECT_EQ(played(game, voice::delicious), 1);
}

TEST_F(PizzaTable, OfTwoToppingsDroppedOnOneSlotTheSecondGoesBack) {
  const Vec2 home = ingredient(2)->worldPosition(), slot = pizzas[1]->slotPosition(1);
  // The kind doubles as the finger's number. Each stage is done for both fingers before the next
  // begins, so both toppings are over the slot when the first is let go.
  for (const int kind : {1, 2}) game.down(kind, ingredient(kind)->worldPosition());
  for (const int kind : {1, 2}) game.move(kind, slot);
  for (const int kind : {1, 2}) game.up(kind);
  game.wait(0.5);
  // Finger 1 lets go first, so the slot keeps the skin of kind 1 and kind 2 must return to exactly
  // where it lay.
  EXPECT_EQ(pizzas[1]->bone(bones::ps1_sc1).skin(), "ps1_xhs");
  EXPECT_EQ(ingredient(2)->worldPosition(), home);
}

TEST_F(PizzaTable, NothingPulsesWhenTheLastToppingWasCarriedAsTheFifthLanded) {
  for (const int kind : {1, 2, 3}) put(kind, 1, kind);
  put(4, 2, 1);
  // Kind 6 is in the hand while kind 5 lands, which leaves it as the last topping and slot 3 of
  // the second pizza as the last free one.
  game.down(1, ingredient(6)->worldPosition());
  put(5, 2, 2);
  // The sixth is let go just before the pulse that the fifth landing restarted is due, so that the pulse
  // comes while the sixth is still settling and the plate has nothing left to offer.
  const Seconds due = game.events().times("sound", fx::setInPlace.id).back() + 2;
  // The latest setInPlace sound marks the landing of the fifth, and the wait ends 0.05 seconds
  // before the pulse is due.
  game.wait(due - 0.05 - game.now());
  game.move(1, pizzas[1]->slotPosition(3));
  game.up(1);
  // These two guards prove that the test has hit its moment: the pulse is still to come and no
  // ingredients are left. Without them it could pass for the wrong reason.
  ASSERT_LT(game.now(), due);
  ASSERT_TRUE(layer->ingredients().empty());
  game.wait(3);
  EXPECT_EQ(played(game, fx::twistLaugh), 2);
  EXPECT_EQ(played(game, fx::pulse), 0);
  EXPECT_TRUE(game.errors().empty());
}

}  // namespace

}  // namespace nibbleton::pizza
