/*
 * Runs a check over numbered random cases and builds the hostile input that such checks feed to
 * readers. `fuzz` seeds one generator with each case's number, and the builders draw from the
 * generator they are handed, so that the number alone rebuilds a case. `hostile` grows a value
 * from nothing, while `mutatedNode` walks a good value and calls `hostile` or `leaf` where it
 * strikes. Adding, dropping or reordering a draw therefore changes what the case numbers stand
 * for.
 */
#include "support/fuzz.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace support {
namespace {

using engine::Random;
using nlohmann::json;
using namespace std::string_view_literals;

// An unset or empty variable gives the fallback. Text that starts with no number gives 0, as
// strtol does.
long fromEnvironment(const char* name, long fallback) {
  const char* given = std::getenv(name);
  return given && *given ? std::strtol(given, nullptr, 10) : fallback;
}

// The fields that records are read from, so that generated objects are often looked into.
constexpr std::array kKeys{"ident",      "scene",         "params",       "type",        "first",
                           "subpkgPath", "subsoundPath",  "language",     "title",       "desc",
                           "bgmSwitch",  "packageType",   "formSelect",   "sceneID",     "data",
                           "moveSpeed",  "colorHeed",     "tieId",        "lineId",      "candleId",
                           "colorId",    "doughnutsInfo", "doughnutInfo", "carriageId",  "passengerId",
                           "id",         "icecreamBall",  "imgName",      "decorate",    "umbrella",
                           "hat",        "glasses",       "oldBoneName",  "newBoneName", "boneName",
                           "foodName",   "entrance",      "currentModule"};

// Names the readers know, paths that climb out or start at the root, NULs and broken UTF-8.
// clang-format off
constexpr std::array<std::string_view, 33> kStrings{
    "", "nibbleton", "kitchen", "intro", "happyending", "1", "0", "2", "true", "NaN", "-Infinity", "1e999", "-0",
    "..", ".", "../../etc", "../../etc/passwd", "/etc/passwd", "nibbleton/../../x", "..\\..\\x", "C:\\Windows",
    "~/x", "%2e%2e%2f", "a\0b"sv, "\0"sv, "\xff\xfe"sv, "\xc3"sv, "icecream/decorate/ball/6.png",
    "/x/icecream/decorate/ball/1.png", "../icecream/decorate/ball/7.png", "ps1_sc1", "hb1_st_pl1", "bjl_zs1"};
// clang-format on

constexpr std::array<std::int64_t, 18> kIntegers{
    0, 1, -1, 2, 3, 4, 5, 6, 9, 10, 11, 25, 250, 1200, 4294967297, INT32_MIN, INT64_MIN, INT64_MAX};

constexpr double kInfinity = std::numeric_limits<double>::infinity();
// 24.999 and 1200.0000001 lie just beside 25 and 1200 in `kIntegers`, for limits that are compared
// after rounding or truncation.
const std::array<double, 14> kReals{0.5,          1.5,  -0.0,         1e308,     -1e308,     5e-324, 24.999,
                                    1200.0000001, 2500, std::nan(""), kInfinity, -kInfinity, 1.0,    250.0};

std::string randomBytes(Random& random) {
  std::string bytes(std::size_t(random.chance(0.005) ? random.between(1000, 70'000) : random.between(0, 12)),
                    ' ');
  for (char& byte : bytes) byte = char(random.between(0, 255));
  return bytes;
}

// The kind is drawn before the value, so the length of a table does not weigh on how often its
// kind comes up.
json leaf(Random& random) {
  switch (random.between(0, 5)) {
    case 0: return random.pick(std::array<json, 3>{nullptr, true, false});
    case 1: return random.pick(kIntegers);
    // Both lie above INT64_MAX, so the library holds them as unsigned; UINT64_MAX read as a signed
    // 64-bit integer turns into -1.
    case 2: return random.chance() ? json(UINT64_MAX) : json(std::uint64_t(INT64_MAX) + 1);
    // NaN and the infinities live only in the value itself: the library writes them as null when
    // it is dumped to text.
    case 3: return random.pick(kReals);
    case 4: return randomBytes(random);
    default: return random.pick(kStrings);
  }
}

// Built from the inside out, since copying so deep a value would recurse.
json deepChain(int levels, Random& random) {
  json inner = leaf(random);
  // Drawn once for the whole chain, which is thus all objects or all arrays: three levels of array
  // around 7 give [[[7]]].
  const bool objects = random.chance();
  for (int level = 0; level < levels; ++level) {
    json outer = objects ? json::object() : json::array();
    if (objects) {
      outer[random.pick(kKeys)] = std::move(inner);
    } else {
      outer.push_back(std::move(inner));
    }
    inner = std::move(outer);
  }
  return inner;
}

// `depth` is the number of containers already around this value. Past 4 only leaves come, so a
// start at 3 leaves room for two more levels of container and a start at 0 for five; the deep
// chain is drawn first and heeds no depth.
json hostile(Random& random, int depth) {
  if (random.chance(0.003)) return deepChain(random.between(30, 100'000), random);
  if (depth > 4 || random.chance(0.4)) return leaf(random);
  json value = random.chance() ? json::array() : json::object();
  for (int entry = random.between(0, 6); entry > 0; --entry) {
    if (value.is_array()) {
      value.push_back(hostile(random, depth + 1));
    } else {
      // The right side of an assignment is evaluated first, so the nested value is drawn before
      // its key. A key drawn twice keeps the later value, which leaves fewer entries than were
      // counted out.
      value[random.chance(0.8) ? std::string(random.pick(kKeys)) : randomBytes(random)] =
          hostile(random, depth + 1);
    }
  }
  return value;
}

// `rate` is the chance that a node is struck as a whole; at 0.1 an array entry is also dropped, or
// repeated, with a chance of 0.025 each. An unstruck container is rebuilt entry by entry, so its
// children get their own draws.
json mutatedNode(const json& good, Random& random, double rate) {
  if (random.chance(rate)) {
    switch (random.between(0, 3)) {
      case 0: return hostile(random, 3);
      case 1: {
        json wrapped = json::array();
        // Takes the same node at the same rate, so it may be wrapped again or replaced inside the
        // wrapping. The low rate from `mutated` soon ends this.
        wrapped.push_back(mutatedNode(good, random, rate));
        return wrapped;
      }
      case 2:
        // Near misses find an edge of a range that is off by one.
        if (good.is_number_integer()) return good.get<std::int64_t>() + random.between(-2, 2);
        return leaf(random);
      // A string stays a string here, to get past a check of the type and on to the code that uses
      // the text.
      default: return good.is_string() ? json(random.pick(kStrings)) : leaf(random);
    }
  }
  if (good.is_array()) {
    json out = json::array();
    for (const json& entry : good) {
      if (random.chance(rate / 4)) continue;
      out.push_back(mutatedNode(entry, random, rate));
      // Mutated anew rather than copied, since copying a deep value would recurse.
      if (random.chance(rate / 4)) out.push_back(mutatedNode(entry, random, rate));
    }
    return out;
  }
  if (good.is_object()) {
    json out = json::object();
    for (const auto& [key, entry] : good.items()) {
      if (!random.chance(rate / 4)) out[key] = mutatedNode(entry, random, rate);
    }
    if (random.chance(rate / 2)) out[random.pick(kKeys)] = hostile(random, 2);
    return out;
  }
  // Arrays and objects have returned above, so this copy never recurses.
  return good;
}

}  // namespace

// Must be called from within a running test, as GoogleTest has no current test info otherwise.
// With FIRST at 712 and CASES at 1 just case 712 runs.
void fuzz(int quick, const std::function<void(Random& random)>& check) {
  const long first = fromEnvironment("NIBBLETON_FUZZ_FIRST", 0);
  const long cases = fromEnvironment("NIBBLETON_FUZZ_CASES", quick);
  const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
  long failures = 0;
  for (long index = first; index < first + cases; ++index) {
    // The count grows over the whole test, so only its rise belongs to this case. Going from 3 to
    // 5 adds one to `failures`, not two.
    const int before = result.total_part_count();
    {
      SCOPED_TRACE(fmt::format("replay: NIBBLETON_FUZZ_FIRST={} NIBBLETON_FUZZ_CASES=1", index));
      Random random{std::uint64_t(index)};
      try {
        // A fatal assertion in `check` returns from `check` alone, and the next case still runs.
        // The trace outlives the handlers below, so their failures carry the replay line too.
        check(random);
      } catch (const std::exception& error) {
        ADD_FAILURE() << "an exception escaped: " << error.what();
      } catch (...) {
        ADD_FAILURE() << "something that is no exception escaped";
      }
    }
    failures += result.total_part_count() > before;
  }
  const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
  fmt::print("fuzz {}.{}: {} cases, {} failures\n", test.test_suite_name(), test.name(), cases, failures);
}

json hostileJson(Random& random) { return hostile(random, 0); }

json mutated(const json& good, Random& random) { return mutatedNode(good, random, random.real(0, 0.15)); }

std::string mutatedText(std::string text, Random& random) {
  static constexpr char kByteList[] = "[]{}\",:\\0123456789.eE-+ \x00\xff nul";
  // The list holds a NUL in its middle, so its length comes from the array and not from a search
  // for the end; the 1 taken off is the closing NUL.
  constexpr std::string_view kBytes(kByteList, sizeof kByteList - 1);
  for (int edit = random.between(1, 4); edit > 0; --edit) {
    // Names an existing byte, or 0 in an empty text. An earlier cut at 0 can empty the text, so
    // each edit has to cope with that.
    const std::size_t at = text.empty() ? 0 : std::size_t(random.between(0, int(text.size()) - 1));
    switch (random.between(0, 4)) {
      case 0:
        if (!text.empty()) text[at] = kBytes[std::size_t(random.between(0, int(kBytes.size()) - 1))];
        break;
      case 1: text.resize(at); break;
      // Puts a piece in front of itself: two bytes at 1 turn "abcd" into "abcbcd". `substr` stops
      // at the end of the text.
      case 2: text.insert(at, text.substr(at, std::size_t(random.between(1, 40)))); break;
      case 3:
        text.insert(at, random.pick(std::array<std::string_view, 4>{"\\u0000", "1e999", "-", "\"\\ud800\""}));
        break;
      default: {
        const std::size_t levels =
            std::size_t(random.chance(0.03) ? random.between(30, 100'000) : random.between(1, 40));
        // Two levels give "[[0]],"; the comma lets it stand as an entry of its own when it lands
        // just before an array's element.
        text.insert(at, std::string(levels, '[') + "0" + std::string(levels, ']') + ",");
      }
    }
  }
  return text;
}

}  // namespace support
