#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>

#include "nibbleton/services/records/finale.h"
#include "nibbleton/services/records/intro.h"

namespace nibbleton {
namespace {

using nlohmann::json;

/// The object's field, or null.
const json& field(const json& object, const char* key) {
  // Static, because callers keep the reference. `contains` is false for anything but an object, so
  // lookups can be nested: a field of an absent field is null again, without a throw.
  static const json kAbsent;
  return object.contains(key) ? object[key] : kAbsent;
}

/// Reads one record. Every read gives a usable value; after a bad one the whole record is dropped.
class Reader {
 public:
  // The range is checked on the JSON value, before the conversion to `int`: 4294967297 is refused
  // here, where converting first could have wrapped it to 1. A number written as 2.0 is no integer
  // and is refused too.
  int id(const json& value, int first, int last) {
    const bool inRange = value.is_number_integer() && value >= first && value <= last;
    return require(inRange) ? value.get<int>() : first;
  }

  // An unknown name gives the empty string, which the caller may go on using, as the record is
  // dropped anyway.
  std::string oneOf(const json& value, const std::vector<std::string>& names) {
    const bool known = value.is_string() && std::ranges::count(names, value.get<std::string>()) > 0;
    return require(known) ? value.get<std::string>() : std::string();
  }

  /// A list of exactly `N` entries, each read by `readEntry`.
  template <std::size_t N>
  auto list(const json& value, auto readEntry) {
    // Begins with default entries, so a list of the wrong length still gives a full array. The
    // copy runs only when the sizes agree and cannot write past the end.
    std::array<decltype(readEntry(value)), N> entries{};
    if (require(value.is_array() && value.size() == N)) {
      std::transform(value.begin(), value.end(), entries.begin(), readEntry);
    }
    return entries;
  }

  template <std::size_t N>
  std::array<int, N> ids(const json& value, int first, int last) {
    return list<N>(value, [&](const json& entry) { return id(entry, first, last); });
  }

  // With `N` entries whose keys can take only `N` values, distinct also means complete: carriages
  // 1, 2, 3, 4 pass in any order, while 1, 2, 2, 4 fail and so cannot leave carriage 3 empty.
  template <class Key = std::identity>
  void requireDistinct(const auto& entries, Key key = {}) {
    std::set<std::remove_cvref_t<decltype(std::invoke(key, entries.front()))>> seen;
    for (const auto& entry : entries) require(seen.insert(std::invoke(key, entry)).second);
  }

  // A failure sticks for the rest of the record, but the result tells of this check alone, so that
  // a good value after a bad one is still read as it stands.
  bool require(bool condition) {
    good_ = good_ && condition;
    return condition;
  }

  // Must follow the last read and check. Reads written inside its argument are in time, since
  // arguments are evaluated before `good_` is looked at.
  template <class Record>
  Record orDefault(const Record& record) const {
    return good_ ? record : Record{};
  }

 private:
  bool good_ = true;
};

/// A scoop is named by its picture, with or without the package's folder in front. Only its id is kept.
int readScoop(Reader& reader, const json& picture) {
  // The slash in front lets a bare path match as well and makes the match begin at a folder name:
  // "x/icecream/decorate/ball/3.png" gives 3, "myicecream/decorate/ball/3.png" fails. Anything but
  // a string becomes an empty path, which matches nothing.
  const std::string path = picture.is_string() ? "/" + picture.get<std::string>() : "";
  for (int id = 1; id <= kScoopKinds; ++id) {
    if (path.ends_with("/" + scoopPicture(id))) return id;
  }
  reader.require(false);
  return 1;
}

IcecreamDressing readDressing(Reader& reader, const json& entry) {
  const auto scoop = [&](const json& ball) { return readScoop(reader, field(ball, "imgName")); };
  const auto accessory = [&](const char* kind, const std::string& stem) {
    // An accessory that is absent or null is simply not worn and is no error. One that is present
    // must name skin 1 or 2 of its kind, or the whole record falls.
    const json& worn = field(field(entry, "decorate"), kind);
    return worn.is_null() ? "" : reader.oneOf(field(worn, "imgName"), {stem + "1", stem + "2"});
  };
  return {.id = reader.id(field(entry, "id"), 1, 4),
          .icecreamBall = reader.list<2>(field(entry, "icecreamBall"), scoop),
          .decorate = {.umbrella = accessory("umbrella", "bjl_san"),
                       .hat = accessory("hat", "bjl_zs"),
                       .glasses = accessory("glasses", "bjl_yanjing")}};
}

PizzaData::Toppings readToppings(Reader& reader, const json& entries) {
  auto toppings = reader.list<3>(entries, [&](const json& entry) {
    const auto place = reader.oneOf(field(entry, "oldBoneName"), {"ps1_sc1", "ps1_sc2", "ps1_sc3"});
    // The place's own name is a valid skin too; the default pizzas use it, with "ps1_sc1" on
    // "ps1_sc1". After a bad place that entry is empty, but then the record has already failed.
    const auto skin = reader.oneOf(field(entry, "newBoneName"),
                                   {"ps1_xhs", "ps1_htc", "ps1_hlj", "ps1_mg", "ps1_x", place});
    return PizzaTopping{place, skin};
  });
  reader.requireDistinct(toppings, &PizzaTopping::oldBoneName);
  return toppings;
}

std::string hamburgPart(int hamburg, std::string_view part) {
  return fmt::format("hb{}_st_{}", hamburg, part);
}

HamburgData::Stack readStack(Reader& reader, const json& entries, int hamburg) {
  // Names are built for this hamburger only, so "hb1_st_sc" is refused in the second one's stack.
  const auto names = [&](std::initializer_list<std::string_view> parts) {
    std::vector<std::string> result;
    for (const auto part : parts) result.push_back(hamburgPart(hamburg, part));
    return result;
  };
  auto stack = reader.list<5>(entries, [&](const json& entry) {
    return HamburgFilling{reader.oneOf(field(entry, "boneName"), names({"pl1", "pl2", "pl3", "pl4", "pl5"})),
                          reader.oneOf(field(entry, "foodName"), names({"sc", "srou", "xhs"}))};
  });
  reader.requireDistinct(stack, &HamburgFilling::boneName);
  return stack;
}

FoodData readFoodData(Food food, const json& data) {
  switch (food) {
    case Food::jelly: return JellyData::fromJson(data);
    // Foods without data ignore what was sent, so nothing in it can count as bad.
    case Food::bread: return BreadData{};
    case Food::cake: return CakeData::fromJson(data);
    case Food::lollipop: return LollipopData::fromJson(data);
    case Food::doughnut: return DoughnutData::fromJson(data);
    case Food::cookies: return CookiesData{};
    case Food::noodle: return NoodleData{};
    case Food::pizza: return PizzaData::fromJson(data);
    case Food::icecream: return IcecreamData::fromJson(data);
    case Food::hamburg: return HamburgData::fromJson(data);
  }
  return {};
}

}  // namespace

IntroParams IntroParams::fromJson(const json& params) {
  // Only the JSON value true counts; 1 and "true" give false.
  return {.formSelect = field(params, "formSelect") == true};
}

JellyData JellyData::fromJson(const json& data) {
  Reader reader;
  const auto meal = [&](const json& fruits) { return reader.ids<3>(fruits, 1, kFruitKinds); };
  return reader.orDefault(JellyData{reader.list<4>(data, meal)});
}

CakeData CakeData::fromJson(const json& data) {
  Reader reader;
  const auto candles = reader.list<5>(data, [&](const json& entry) {
    return PlantedCandle{.lineId = reader.id(field(entry, "lineId"), 1, 5),
                         .candleId = reader.id(field(entry, "candleId"), 1, 5)};
  });
  // Only the places must differ; two candles may share a picture.
  reader.requireDistinct(candles, &PlantedCandle::lineId);
  return reader.orDefault(CakeData{candles});
}

LollipopData LollipopData::fromJson(const json& data) {
  Reader reader;
  LollipopData record;
  record.colorHeed = reader.list<6>(
      field(data, "colorHeed"), [&](const json& head) { return reader.ids<4>(head, 0, kSprinkleShapes); });
  // The ties may be missing, and the default ones then stay. If the key is there, even with null,
  // its list must be good, or the sprinkles are dropped with it.
  if (data.contains("tieId")) record.tieId = reader.ids<6>(data["tieId"], 1, kTieKinds);
  return reader.orDefault(record);
}

DoughnutColors DoughnutColors::fromJson(const json& params) {
  Reader reader;
  const auto color = [&](const json& entry) { return reader.id(field(entry, "colorId"), 1, 4); };
  return reader.orDefault(DoughnutColors{reader.list<4>(field(params, "doughnutsInfo"), color)});
}

DoughnutData DoughnutData::fromJson(const json& data) {
  // The ride and the sugar step spell the parameter differently.
  const char* key = data.contains("doughnutInfo") ? "doughnutInfo" : "doughnutsInfo";
  Reader reader;
  // A bare array is taken as the list itself; `key` matters only for an object.
  const auto passengers = reader.list<4>(data.is_array() ? data : field(data, key), [&](const json& entry) {
    return Passenger{.carriageId = reader.id(field(entry, "carriageId"), 1, 4),
                     .passengerId = reader.id(field(entry, "passengerId"), 1, 4)};
  });
  reader.requireDistinct(passengers, &Passenger::carriageId);
  return reader.orDefault(DoughnutData{passengers});
}

PizzaCollectParams PizzaCollectParams::fromJson(const json& params) {
  const json& speed = field(params, "moveSpeed");
  // Both limits are allowed. A speed outside them is not clamped: 1201 gives 250, not 1200.
  if (speed.is_number() && speed >= kSlowest && speed <= kFastest) return {speed.get<double>()};
  return {};
}

std::array<PizzaData::Toppings, 6> PizzaData::defaults() {
  const auto pizza = [](const char* first, const char* second, const char* third) {
    return Toppings{{{"ps1_sc1", first}, {"ps1_sc2", second}, {"ps1_sc3", third}}};
  };
  return {pizza("ps1_xhs", "ps1_htc", "ps1_hlj"), pizza("ps1_sc1", "ps1_mg", "ps1_x"),
          pizza("ps1_hlj", "ps1_xhs", "ps1_mg"),  pizza("ps1_sc1", "ps1_x", "ps1_htc"),
          pizza("ps1_hlj", "ps1_xhs", "ps1_mg"),  pizza("ps1_sc1", "ps1_htc", "ps1_x")};
}

PizzaData PizzaData::fromJson(const json& data) {
  Reader reader;
  const auto pizza = [&](const json& entries) { return readToppings(reader, entries); };
  // One bad topping costs all six pizzas, not just its own.
  return reader.orDefault(PizzaData{reader.list<6>(data, pizza)});
}

IcecreamFruits IcecreamFruits::fromJson(const json& params) {
  Reader reader;
  const auto fruitIds = reader.ids<5>(field(params, "data"), 1, kScoopKinds);
  reader.requireDistinct(fruitIds);
  return reader.orDefault(IcecreamFruits{fruitIds});
}

std::string scoopPicture(int scoopId) { return fmt::format("icecream/decorate/ball/{}.png", scoopId); }

const IcecreamDressing& IcecreamData::dressingOf(int id) const {
  // Ids are not required to differ when a record is read, so the first match wins: with ids 1, 1,
  // 2, 4, asking for 3 gives the first entry.
  const auto found = std::ranges::find(dressings, id, &IcecreamDressing::id);
  return found == dressings.end() ? dressings.front() : *found;
}

std::array<IcecreamDressing, 4> IcecreamData::defaults() {
  return {{{1, {2, 3}, {.hat = "bjl_zs2", .glasses = "bjl_yanjing1"}},
           {2, {4, 3}, {.umbrella = "bjl_san2", .glasses = "bjl_yanjing2"}},
           {3, {3, 2}, {.umbrella = "bjl_san2", .hat = "bjl_zs2"}},
           {4, {5, 6}, {.umbrella = "bjl_san1", .glasses = "bjl_yanjing1"}}}};
}

IcecreamData IcecreamData::fromJson(const json& data) {
  Reader reader;
  const auto dressing = [&](const json& entry) { return readDressing(reader, entry); };
  return reader.orDefault(IcecreamData{reader.list<4>(data, dressing)});
}

std::array<HamburgData::Stack, 2> HamburgData::defaults() {
  const auto stack = [](int hamburg, std::array<const char*, 5> foods) {
    Stack result;
    for (std::size_t i = 0; i < foods.size(); ++i) {
      // The bones are filled from the highest number down: the first food goes on "pl5" (5 - 0),
      // the last on "pl1" (5 - 4).
      result[i] = {hamburgPart(hamburg, fmt::format("pl{}", foods.size() - i)),
                   hamburgPart(hamburg, foods[i])};
    }
    return result;
  };
  return {stack(1, {"srou", "sc", "xhs", "srou", "sc"}), stack(2, {"srou", "xhs", "sc", "srou", "sc"})};
}

HamburgData HamburgData::fromJson(const json& data) {
  // The size must be known before `data[0]` and `data[1]` are touched, as indexing a constant
  // array past its end is undefined.
  if (!data.is_array() || data.size() != 2) return {};
  Reader reader;
  return reader.orDefault(HamburgData{{readStack(reader, data[0], 1), readStack(reader, data[1], 2)}});
}

// Null fails the checks of each food that has data, which is how its default comes out.
FinaleRecord FinaleRecord::of(Food food) { return {readFoodData(food, nullptr)}; }

FinaleRecord FinaleRecord::fromJson(const json& params) {
  Reader reader;
  // A bad id becomes 1, so the switch still gets a real food, but the failure makes the result
  // `NoFood`. Bad data under a good id is different: id 8 with a broken list gives the default
  // pizzas.
  const Food food{reader.id(field(params, "sceneID"), 1, kFoods.size())};
  return reader.orDefault(FinaleRecord{readFoodData(food, field(params, "data"))});
}

}  // namespace nibbleton
