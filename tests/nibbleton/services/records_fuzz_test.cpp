/*
 * Feeds spoilt and made-up JSON to the record readers and checks that whatever comes back could be
 * shown by a scene. A table pairs readers with good samples; a round picks one pair and hands its
 * reader JSON that is mutated from the sample or hostile from the start. expectPlayable() reads
 * the record and passes it to the playable() overload for its type, where the rules on ranges and
 * duplicates stand. A reader may fall back to other values, but must not throw.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/core/log.h"
#include "nibbleton/services/record_samples.h"
#include "nibbleton/services/records/finale.h"
#include "nibbleton/services/records/intro.h"
#include "support/fuzz.h"

namespace nibbleton {
namespace {

using nlohmann::json;

bool within(int value, int first, int last) { return value >= first && value <= last; }

// Puts the keys into a set and stops at the first that is already there; an empty list counts as
// distinct. A key may be returned by reference, so the set's type drops reference and const.
template <class Entries, class Key>
bool distinct(const Entries& entries, Key key) {
  std::set<std::remove_cvref_t<std::invoke_result_t<Key, decltype(*std::begin(entries))>>> seen;
  for (const auto& entry : entries) {
    if (!seen.insert(key(entry)).second) return false;
  }
  return true;
}

bool oneOf(const std::string& name, std::initializer_list<std::string> names) {
  return std::ranges::count(names, name) > 0;
}

// What the scenes can show: each id names a picture or a place that exists.
bool playable(const JellyData& data) {
  return std::ranges::all_of(data.feedEndId, [](const JellyData::Meal& meal) {
    return std::ranges::all_of(meal, [](int fruit) { return within(fruit, 1, JellyData::kFruitKinds); });
  });
}

bool playable(const CakeData& data) {
  return distinct(data.candles, [](const PlantedCandle& candle) { return candle.lineId; }) &&
         std::ranges::all_of(data.candles, [](const PlantedCandle& candle) {
           return within(candle.lineId, 1, 5) && within(candle.candleId, 1, 5);
         });
}

bool playable(const LollipopData& data) {
  return std::ranges::all_of(data.colorHeed,
                             [](const LollipopData::Sprinkles& head) {
                               return std::ranges::all_of(head, [](int shape) {
                                 return within(shape, 0, LollipopData::kSprinkleShapes);
                               });
                             }) &&
         std::ranges::all_of(data.tieId, [](int tie) { return within(tie, 1, LollipopData::kTieKinds); });
}

bool playable(const DoughnutColors& colors) {
  return std::ranges::all_of(colors.colorIds, [](int colour) { return within(colour, 1, 4); });
}

bool playable(const DoughnutData& data) {
  // Only the carriages must differ. A passenger may ride twice, as number 2 does in carriages 3
  // and 1 of the sample.
  return distinct(data.passengers, [](const Passenger& seat) { return seat.carriageId; }) &&
         std::ranges::all_of(data.passengers, [](const Passenger& seat) {
           return within(seat.carriageId, 1, 4) && within(seat.passengerId, 1, 4);
         });
}

bool playable(const PizzaData& data) {
  return std::ranges::all_of(data.pizzas, [](const PizzaData::Toppings& toppings) {
    return distinct(toppings, [](const PizzaTopping& topping) { return topping.oldBoneName; }) &&
           std::ranges::all_of(toppings, [](const PizzaTopping& topping) {
             // A bone may keep its own name, so ps1_sc3 for ps1_sc3 passes, while ps1_sc1 for
             // ps1_sc3 fails.
             return oneOf(topping.oldBoneName, {"ps1_sc1", "ps1_sc2", "ps1_sc3"}) &&
                    oneOf(topping.newBoneName,
                          {"ps1_xhs", "ps1_htc", "ps1_hlj", "ps1_mg", "ps1_x", topping.oldBoneName});
           });
  });
}

bool playable(const PizzaCollectParams& params) {
  return std::isfinite(params.moveSpeed) && params.moveSpeed >= PizzaCollectParams::kSlowest &&
         params.moveSpeed <= PizzaCollectParams::kFastest;
}

bool playable(const IcecreamFruits& fruits) {
  return distinct(fruits.fruitIds, std::identity{}) &&
         std::ranges::all_of(fruits.fruitIds, [](int fruit) { return within(fruit, 1, kScoopKinds); });
}

bool playable(const IcecreamData& data) {
  return std::ranges::all_of(data.dressings, [](const IcecreamDressing& dressing) {
    const IcecreamAccessories& worn = dressing.decorate;
    return within(dressing.id, 1, 4) &&
           std::ranges::all_of(dressing.icecreamBall,
                               [](int scoop) { return within(scoop, 1, kScoopKinds); }) &&
           oneOf(worn.umbrella, {"", "bjl_san1", "bjl_san2"}) &&
           oneOf(worn.hat, {"", "bjl_zs1", "bjl_zs2"}) &&
           oneOf(worn.glasses, {"", "bjl_yanjing1", "bjl_yanjing2"});
  });
}

bool playable(const HamburgData& data) {
  for (int hamburg = 1; hamburg <= 2; ++hamburg) {
    const std::string stem = "hb" + std::to_string(hamburg) + "_st_";
    const HamburgData::Stack& stack = data.stacks[std::size_t(hamburg - 1)];
    const bool good = distinct(stack, [](const HamburgFilling& filling) { return filling.boneName; }) &&
                      std::ranges::all_of(stack, [&](const HamburgFilling& filling) {
                        return oneOf(filling.boneName, {stem + "pl1", stem + "pl2", stem + "pl3",
                                                        stem + "pl4", stem + "pl5"}) &&
                               oneOf(filling.foodName, {stem + "sc", stem + "srou", stem + "xhs"});
                      });
    if (!good) return false;
  }
  return true;
}

// Foods without data still need an overload, because the visit in the FinaleRecord check must
// compile for every alternative.
template <Food food>
bool playable(const NoData<food>&) {
  return true;
}

bool playable(const NoFood&) { return true; }

bool playable(const FinaleRecord& record) {
  // The variant's alternatives must stand in the order of kFoods, since the index of the one held
  // is looked up there and compared with the scene's food. Without a scene id the lookup is
  // skipped, and only the data is checked.
  const bool whose = !record.sceneId() || kFoods[record.data.index()] == *record.sceneId();
  // The overloads for the data must be declared above this lambda: argument-dependent lookup does
  // not search the unnamed namespace that holds them.
  return whose && std::visit([](const auto& data) { return playable(data); }, record.data);
}

// No value is ruled out here, so fuzzing IntroParams only shows that reading it does not throw or
// crash.
bool playable(const IntroParams&) { return true; }

/// Reads `given` as the record and checks that it can be played.
template <class Record>
void expectPlayable(const json& given) {
  const Record read = Record::fromJson(given);
  // Spoilt text may hold invalid UTF-8, on which a plain dump() throws; replacing those bytes
  // keeps the message printable, and the cut at 400 bytes keeps it short.
  EXPECT_TRUE(playable(read)) << given.dump(-1, ' ', false, json::error_handler_t::replace).substr(0, 400);
}

json finaleSample(Food food) { return {{"sceneID", foodId(food)}, {"data", sample(food)}}; }

TEST(RecordsFuzz, WhateverArrivesIsReadAsARecordThatCanBePlayed) {
  engine::log::setLevel(engine::log::Level::error);
  using Reader = void (*)(const json&);
  // Each entry ties one instance of expectPlayable to JSON for its record. The sample needs the
  // wrapping that its reader looks for, such as "doughnutsInfo" or "data", or mutation would start
  // from something already refused.
  const struct {
    Reader read;
    json good;
  } kReaders[]{
      {&expectPlayable<FinaleRecord>, finaleSample(Food::jelly)},
      {&expectPlayable<FinaleRecord>, finaleSample(Food::cake)},
      {&expectPlayable<FinaleRecord>, finaleSample(Food::lollipop)},
      {&expectPlayable<FinaleRecord>, finaleSample(Food::doughnut)},
      {&expectPlayable<FinaleRecord>, finaleSample(Food::pizza)},
      {&expectPlayable<FinaleRecord>, finaleSample(Food::icecream)},
      {&expectPlayable<FinaleRecord>, finaleSample(Food::hamburg)},
      {&expectPlayable<LollipopData>, sample(Food::lollipop)},
      {&expectPlayable<DoughnutColors>, {{"doughnutsInfo", times(4, R"({"colorId": 3})")}}},
      {&expectPlayable<DoughnutData>, {{"doughnutsInfo", sample(Food::doughnut)}}},
      {&expectPlayable<DoughnutData>, {{"doughnutInfo", sample(Food::doughnut)}}},
      {&expectPlayable<PizzaCollectParams>, {{"moveSpeed", 400}}},
      {&expectPlayable<IcecreamFruits>, {{"data", {2, 6, 1, 5, 3}}}},
      {&expectPlayable<IntroParams>, {{"formSelect", true}}},
  };
  support::fuzz(1000, [&](engine::Random& random) {
    const auto& reader = kReaders[std::size_t(random.between(0, std::size(kReaders) - 1))];
    // About one round in ten gets hostile JSON. The others start from the good sample, so that
    // much of it can stay valid and the damage reaches the checks on single values.
    reader.read(random.chance(0.1) ? support::hostileJson(random) : support::mutated(reader.good, random));
  });
}

}  // namespace
}  // namespace nibbleton
