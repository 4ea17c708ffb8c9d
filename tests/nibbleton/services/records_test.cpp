/*
 * Checks what the record readers make of good, spoilt and extreme JSON. Good samples must arrive
 * value by value, while one bad leaf must turn a food's data into its default as a whole. The last
 * part takes records at the ends of their ranges: kRanges lists them, ends() makes two cases of
 * each row, and the parameterised test first proves that the record was accepted and then has the
 * step played with the same JSON.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "nibbleton/services/record_samples.h"
#include "nibbleton/services/records/finale.h"
#include "support/step_tests.h"

namespace nibbleton {
namespace {

using nlohmann::json;

FinaleRecord finale(Food food, const json& data) {
  return FinaleRecord::fromJson({{"sceneID", foodId(food)}, {"data", data}});
}

// std::get throws if the record holds another food's data, so a wrong alternative fails the test
// before any value is compared.
template <class Data>
Data read(Food food) {
  return std::get<Data>(finale(food, sample(food)).data);
}

TEST(Records, GoodDataArrivesWhole) {
  EXPECT_EQ(read<JellyData>(Food::jelly).feedEndId[2], (JellyData::Meal{3, 2, 1}));
  EXPECT_EQ(read<CakeData>(Food::cake).candles[0], (PlantedCandle{.lineId = 2, .candleId = 4}));
  EXPECT_EQ(read<LollipopData>(Food::lollipop).colorHeed[5], (LollipopData::Sprinkles{0, 4, 0, 1}));
  EXPECT_EQ(read<LollipopData>(Food::lollipop).tieId[5], 9);
  EXPECT_EQ(read<DoughnutData>(Food::doughnut).passengers[0], (Passenger{.carriageId = 3, .passengerId = 2}));
  EXPECT_EQ(read<PizzaData>(Food::pizza).pizzas[5][1], (PizzaTopping{"ps1_sc1", "ps1_mg"}));
  EXPECT_EQ(read<IcecreamData>(Food::icecream).dressingOf(4),
            (IcecreamDressing{2, {6, 1}, {.hat = "bjl_zs1"}}));
  EXPECT_EQ(read<HamburgData>(Food::hamburg).stacks[1][4], (HamburgFilling{"hb2_st_pl1", "hb2_st_xhs"}));
}

TEST(Records, AnyOneBadValueGivesThatFoodsDefault) {
  for (const Food food : kFoods) {
    const FinaleRecord fallback = FinaleRecord::of(food);
    EXPECT_EQ(fallback.sceneId(), food);
    const json good = sample(food);
    // Flattening names each single value by its JSON pointer, such as /0/carriageId, so that each
    // is spoilt alone. A food whose sample is null has one leaf, the root, and the bad value then
    // stands for its whole data.
    const json leaves = good.flatten();
    for (const auto& leaf : leaves.items()) {
      // 4294967297 is 2^32 + 1, which would become 1 if cut to 32 bits before the range check, and
      // 1.5 would become 1 if cut to an integer. Both have to be refused as sent.
      for (const json& bad : {json(-1), json(10), json(1.5), json(4294967297), json("../../secret.png"),
                              json(), json::array({1})}) {
        json data = good;
        data[json::json_pointer(leaf.key())] = bad;
        EXPECT_EQ(finale(food, data), fallback) << foodId(food) << leaf.key() << " = " << bad;
      }
    }
    // Only samples that are lists can lose an entry; the lollipop's is an object and is left out.
    if (good.is_array()) {
      EXPECT_EQ(finale(food, json(good.begin() + 1, good.end())), fallback)
          << "a short list for " << foodId(food);
    }
  }
}

// The list names pictures, so anything but five different ids of scoops gives the default list.
TEST(Records, OnlyFiveDifferentFruitsMakeTheScoopList) {
  // Each text breaks one rule: four or six ids, 0 or 7 outside the range, a fraction, a path among
  // the ids, and values that are no list at all.
  for (const char* bad : {"[1, 2, 3, 4]", "[1, 2, 3, 4, 5, 6]", "[0, 1, 2, 3, 4]", "[1, 2, 3, 4, 7]",
                          "[1, 2, 3, 4, 5.5]", R"([1, 2, 3, 4, "../x"])", R"("12345")", "{}", "null"}) {
    EXPECT_EQ(IcecreamFruits::fromJson({{"data", json::parse(bad)}}), IcecreamFruits{}) << bad;
  }
  EXPECT_EQ(IcecreamFruits::fromJson(json::array({1, 2})), IcecreamFruits{}) << "no record at all";
  EXPECT_EQ(IcecreamFruits::fromJson({{"data", {2, 6, 1, 5, 3}}}).fruitIds, (std::array{2, 6, 1, 5, 3}));
}

TEST(Records, AnUnknownFoodIsNoFood) {
  // The data is good jelly data, so the id alone decides; the text "3" must not be taken for the
  // number.
  for (const json& id : {json(), json(0), json(11), json("3")}) {
    EXPECT_EQ(FinaleRecord::fromJson({{"sceneID", id}, {"data", sample(Food::jelly)}}).sceneId(),
              std::nullopt)
        << id;
  }
}

TEST(Records, StepsReadTheirOwnParameters) {
  json seats = sample(Food::doughnut);
  EXPECT_EQ(DoughnutData::fromJson({{"doughnutsInfo", seats}}), read<DoughnutData>(Food::doughnut));
  EXPECT_EQ(DoughnutData::fromJson({{"doughnutInfo", seats}}), read<DoughnutData>(Food::doughnut));
  // Carriage 3 is already taken by the first entry, so this change doubles it and leaves carriage
  // 1 empty; the list as a whole then gives the default.
  seats[1]["carriageId"] = 3;
  EXPECT_EQ(DoughnutData::fromJson(seats), DoughnutData{}) << "a carriage without a rider";

  EXPECT_EQ(DoughnutColors::fromJson({{"doughnutsInfo", times(4, R"({"colorId": 2})")}}).colorIds,
            (std::array{2, 2, 2, 2}));
  // No tieId is sent here, and the sprinkles must still be read.
  EXPECT_EQ(LollipopData::fromJson({{"colorHeed", times(6, "[0,0,0,2]")}}).colorHeed[0][3], 2);
  EXPECT_EQ(IcecreamFruits::fromJson({{"data", {6, 5, 4, 3, 2}}}).fruitIds, (std::array{6, 5, 4, 3, 2}));
  EXPECT_EQ(IcecreamFruits::fromJson({{"data", {6, 6, 4, 3, 2}}}), IcecreamFruits{});
  EXPECT_EQ(PizzaCollectParams::fromJson({{"moveSpeed", 400}}).moveSpeed, 400);
  // Values outside the range are not clamped: kFastest + 1 gives 250, not kFastest.
  for (const auto& absent :
       {json(0), json(-400), json("400"), json(nullptr), json(PizzaCollectParams::kFastest + 1)})
    EXPECT_EQ(PizzaCollectParams::fromJson({{"moveSpeed", absent}}).moveSpeed, 250) << absent;
}

/// A record at one end of every range that its reader accepts, and the step that must be played with it.
struct AtTheEnd {
  std::string name;
  const char* scene;
  const char* next;
  json params;
  bool (*readsAsGiven)(const json& params);

  // Without this, GoogleTest would print the raw bytes of the struct as the parameter.
  friend void PrintTo(const AtTheEnd& end, std::ostream* out) { *out << end.name; }
};

// The readers answer bad JSON with the default, so a record unlike the default was accepted. This
// holds only while no row in kRanges equals its record's default.
template <class Record>
bool isNotTheDefault(const json& params) {
  return !(Record::fromJson(params) == Record{});
}

// The loop counts entries, not carriage numbers, so it ends after four in either direction:
// seats(4, -1, 4) fills carriages 4, 3, 2 and 1, each with passenger 4.
json seats(int first, int step, int passenger) {
  json seats;
  for (int carriage = first; seats.size() < 4; carriage += step) {
    seats.push_back({{"carriageId", carriage}, {"passengerId", passenger}});
  }
  return seats;
}

json sprinkles(int shape, int tie) {
  return {{"colorHeed", json(std::vector(6, json(std::vector(4, shape))))}, {"tieId", std::vector(6, tie)}};
}

json candles(int candle) {
  json planted;
  for (int line = 5; line >= 1; --line) planted.push_back({{"lineId", line}, {"candleId", candle}});
  return planted;
}

json dressings(int id, int scoop) {
  const json ball{{"imgName", scoopPicture(scoop)}};
  return json(std::vector(4, json{{"id", id}, {"icecreamBall", {ball, ball}}}));
}

// Without data the food alone sets the record apart from FinaleRecord{}, as in the lowest case of
// LastFood.
json party(Food food, json data = nullptr) { return {{"sceneID", foodId(food)}, {"data", std::move(data)}}; }

/// A record's ranges, each field at its lowest and at its highest, for the step that reads it.
struct Ranges {
  std::string name;
  const char* scene;
  const char* next;
  json lowest;
  json highest;
  bool (*readsAsGiven)(const json& params);
};

// The names become parts of test names, so they must be unique and hold only letters, digits or
// underscores.
const Ranges kRanges[]{
    {"Fall",
     "pizzacollect",
     "pizzaadd",
     {{"moveSpeed", PizzaCollectParams::kSlowest}},
     {{"moveSpeed", PizzaCollectParams::kFastest}},
     &isNotTheDefault<PizzaCollectParams>},
    {"FruitsToMake",
     "icecreammake",
     "icecreamdecorate",
     {{"data", {5, 4, 3, 2, 1}}},
     {{"data", {6, 5, 4, 3, 2}}},
     &isNotTheDefault<IcecreamFruits>},
    {"FruitsToDecorate",
     "icecreamdecorate",
     "happyending",
     {{"data", {5, 4, 3, 2, 1}}},
     {{"data", {2, 3, 4, 5, kScoopKinds}}},
     &isNotTheDefault<IcecreamFruits>},
    {"SprinklesAndTies", "lollipoptie", "happyending", sprinkles(0, 1),
     sprinkles(LollipopData::kSprinkleShapes, LollipopData::kTieKinds), &isNotTheDefault<LollipopData>},
    {"PoolColours",
     "doughnutchoose",
     "doughnutrollercoaster",
     {{"doughnutsInfo", std::vector(4, json{{"colorId", 1}})}},
     {{"doughnutsInfo", std::vector(4, json{{"colorId", 4}})}},
     &isNotTheDefault<DoughnutColors>},
    {"Riders",
     "doughnutrollercoaster",
     "doughnutsugar",
     {{"doughnutsInfo", seats(1, 1, 1)}},
     {{"doughnutsInfo", seats(4, -1, 4)}},
     &isNotTheDefault<DoughnutData>},
    {"Sugared",
     "doughnutsugar",
     "happyending",
     {{"doughnutInfo", seats(1, 1, 1)}},
     {{"doughnutInfo", seats(4, -1, 4)}},
     &isNotTheDefault<DoughnutData>},
    // The finale: the lowest food and the highest, and each food's data at its ends.
    {"Foods", "happyending", "breadopen", party(Food::jelly, times(4, "[1, 1, 1]")),
     party(Food::jelly, std::vector(4, std::vector(3, JellyData::kFruitKinds))),
     &isNotTheDefault<FinaleRecord>},
    {"LastFood", "happyending", "jellyopen", party(Food::hamburg),
     party(Food::hamburg, sample(Food::hamburg)), &isNotTheDefault<FinaleRecord>},
    {"Candles", "happyending", "lollipopopen", party(Food::cake, candles(1)), party(Food::cake, candles(5)),
     &isNotTheDefault<FinaleRecord>},
    {"SprinklesAtTheParty", "happyending", "doughnutopen", party(Food::lollipop, sprinkles(0, 1)),
     party(Food::lollipop, sprinkles(LollipopData::kSprinkleShapes, LollipopData::kTieKinds)),
     &isNotTheDefault<FinaleRecord>},
    {"RidersAtTheParty", "happyending", "cookiesopen", party(Food::doughnut, seats(1, 1, 1)),
     party(Food::doughnut, seats(4, -1, 4)), &isNotTheDefault<FinaleRecord>},
    {"IceCreamsAndScoops", "happyending", "hamburgopen", party(Food::icecream, dressings(1, 1)),
     party(Food::icecream, dressings(4, kScoopKinds)), &isNotTheDefault<FinaleRecord>},
};

std::vector<AtTheEnd> ends() {
  std::vector<AtTheEnd> ends;
  for (const Ranges& ranges : kRanges) {
    // The prefix keeps the two cases of a row apart, as LowestFall and HighestFall; 13 rows give
    // 26 cases.
    ends.push_back({"Lowest" + ranges.name, ranges.scene, ranges.next, ranges.lowest, ranges.readsAsGiven});
    ends.push_back({"Highest" + ranges.name, ranges.scene, ranges.next, ranges.highest, ranges.readsAsGiven});
  }
  return ends;
}

class RecordAtTheEnd : public testing::TestWithParam<AtTheEnd> {};

TEST_P(RecordAtTheEnd, IsReadAsGivenAndItsStepIsPlayedThrough) {
  const AtTheEnd& end = GetParam();
  // Stops here if the record was refused, since the step would then be played with the default and
  // prove nothing about the given values.
  ASSERT_TRUE(end.readsAsGiven(end.params)) << end.params;
  support::expectFinishesWithItsParams({end.scene, end.next, end.params.dump()});
}

INSTANTIATE_TEST_SUITE_P(Records, RecordAtTheEnd, testing::ValuesIn(ends()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace nibbleton
