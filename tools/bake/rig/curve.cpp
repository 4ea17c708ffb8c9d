/*
 * Turns the terms of a statement into functions of the frame number. Terms are checked while they
 * are parsed, and the functions returned hold copies of the keys and waves, so they can outlive
 * the statement. Numeric curves ease between keys and add constants and waves on top, while
 * switches hold each key's value until the next. Both rely on keys in rising order of frame, which
 * the parser enforces and the search for the next key needs.
 */
#include "bake/rig/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "bake/lines.h"

namespace bake::rig {
namespace {

constexpr double kPi = std::numbers::pi;
// Stretched moves reach their keys only to within rounding.
constexpr double kInstant = 1e-6;

using Easing = double (*)(double);

// Switches leave the easing null, so their keys must not be passed to between.
struct Key {
  double frame = 0;
  double value = 0;
  Easing easing = nullptr;  // Of the way to this key.
};

// Half a cosine wave, which starts and ends at rest and passes 0.5 midway.
double smooth(double t) { return (1 - std::cos(kPi * t)) / 2; }

Easing findEasing(const Statement& statement, const std::string& name) {
  // "step" stays at 0 because the jump comes when the key itself is reached. "back" overshoots
  // before settling: midway it gives 1.0875.
  static const std::map<std::string, Easing> kEasings{
      {"in", [](double t) { return t * t; }},
      {"out", [](double t) { return t * (2 - t); }},
      {"linear", [](double t) { return t; }},
      {"step", [](double) { return 0.0; }},
      {"back", [](double t) { return 1 + (t - 1) * (t - 1) * (2.7 * t - 1); }}};
  if (!kEasings.contains(name))
    statement.fail("no easing \"" + name + "\": use in, out, linear, step or back");
  return kEasings.at(name);
}

// Both ends of the move are allowed. Frames must strictly rise, so a repeated frame fails, and
// between never divides by a zero distance.
double keyFrame(const Statement& statement, const std::string& text, const std::vector<Key>& before,
                Timing timing) {
  const double frame = statement.toNumber(text);
  if (frame < 0 || frame > timing.frames) statement.fail("frame " + text + " lies outside the move");
  if (!before.empty() && frame <= before.back().frame) statement.fail("frame " + text + " is out of order");
  return frame;
}

std::vector<Key>::const_iterator nextKey(const std::vector<Key>& keys, double frame) {
  // A frame a hair short of a key counts as having reached it; otherwise a step or a switch could
  // come one sample late.
  return std::ranges::upper_bound(keys, frame + kInstant, {}, &Key::frame);
}

// Needs a key at or before the frame, which parseCurve provides by making sure there is one at 0.
// After the last key its value holds.
double between(const std::vector<Key>& keys, double frame) {
  const auto next = nextKey(keys, frame);
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, next->easing((frame - last.frame) / (next->frame - last.frame)));
}

// "wave(size,cycles,phase)", "hop(size,count,phase)" or "wobble(size,cycles,first frame)".
std::function<double(double)> parseWave(const Statement& statement, const std::string& term, double frames) {
  const auto parts = split(term, "(,)");
  if (parts.size() < 3 || parts.size() > 4) statement.fail("expected two or three numbers in " + term);
  const double size = statement.toNumber(parts[1]), count = statement.toNumber(parts[2]);
  const double shift = parts.size() == 4 ? statement.toNumber(parts[3]) : 0;
  // The phase is counted in cycles. Over 40 frames, wave(10,1) reaches 10 at frame 10, and
  // hop(10,2) peaks at 10 and 30 and touches 0 at 20.
  if (parts[0] == "wave")
    return [=](double f) { return size * std::sin(2 * kPi * (count * f / frames + shift)); };
  if (parts[0] == "hop")
    return [=](double f) { return size * std::abs(std::sin(kPi * (count * f / frames + shift))); };
  if (parts[0] != "wobble") statement.fail("no curve \"" + parts[0] + "\": use wave, hop or wobble");
  return [=](double f) {
    // The wobble is still up to its first frame, then fades to nothing at the end of the move.
    const double t = f > shift ? (f - shift) / (frames - shift) : 0;
    return size * std::sin(2 * kPi * count * t) * (1 - t) * (1 - t);
  };
}

}  // namespace

Curve parseCurve(const Statement& statement, std::span<const std::string> terms, double neutral,
                 Timing timing) {
  std::vector<Key> keys;
  std::vector<std::function<double(double)>> waves;
  double lift = 0;
  for (const std::string& term : terms) {
    if (term.find('(') != std::string::npos) {
      waves.push_back(parseWave(statement, term, timing.frames));
    } else if (term.find(':') == std::string::npos) {
      // Constants count as distances from neutral, which the keys already supply. With neutral 1,
      // the terms 1.2 and 1.1 give 1.3.
      lift += statement.toNumber(term) - neutral;
    } else {
      const auto parts = split(term, ":/");
      if (parts.size() < 2 || parts.size() > 3) statement.fail("expected frame:value/easing, not " + term);
      keys.push_back({keyFrame(statement, parts[0], keys, timing), statement.toNumber(parts[1]),
                      parts.size() == 3 ? findEasing(statement, parts[2]) : smooth});
    }
  }
  // Added only after the terms are read, since a key at 0 put in earlier would make a written "0:"
  // key out of order.
  if (keys.empty() || keys.front().frame > 0) keys.insert(keys.begin(), {0, neutral, smooth});
  // A loop without a key on its last frame eases back to its first value, so that it closes
  // without a jump.
  if (timing.loops && keys.back().frame < timing.frames)
    keys.push_back({timing.frames, keys.front().value, smooth});
  return [=](double frame) {
    double value = lift + between(keys, frame);
    for (const auto& wave : waves) value += wave(frame);
    return value;
  };
}

Curve parseSwitches(const Statement& statement, std::span<const std::string> terms, Timing timing,
                    const std::function<double(const std::string&)>& valueOf) {
  std::vector<Key> keys;
  for (const std::string& term : terms) {
    const auto colon = term.find(':');
    const bool timed = colon != std::string::npos;
    // A bare name is a key at frame 0, so a second one fails as out of order. Names are turned
    // into numbers here, and valueOf is not kept.
    keys.push_back({keyFrame(statement, timed ? term.substr(0, colon) : "0", keys, timing),
                    valueOf(timed ? term.substr(colon + 1) : term)});
  }
  return [=](double frame) {
    const auto next = nextKey(keys, frame);
    // Before the first key there is no value: with "10:open" alone, frames before 10 give nothing.
    return next == keys.begin() ? std::nullopt : std::optional(std::prev(next)->value);
  };
}

}  // namespace bake::rig
