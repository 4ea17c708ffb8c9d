/*
 * Turns the written gestures and moves of a rig into tracks of numbers for one figure. Statements
 * are first stored by name, so a routine may use a gesture that is defined further down. Later
 * each move is compiled into a clip, a list of layers that each hold a curve for one motion of one
 * bone, with the gestures it does flattened into it recursively. The clip is then sampled at whole
 * frames: the layers are applied in order to a resting pose, corrections for elbows, soft bones
 * and the shadow follow, and channels that stay at their default are dropped.
 */
#include "bake/rig/moves.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/lines.h"
#include "engine/skeleton/pose.h"

namespace bake::rig {
namespace {

using engine::Armature;
using engine::BonePose;
using engine::Channel;

// A move compiles at depth 0 and each "do" adds one, so gestures nest seven deep before compile()
// gives up.
constexpr int kDeepestGesture = 8;
/// A jump this high halves the shadow.
constexpr double kShadowHalvingHeight = 130;
/// How much of the height that a squash takes goes into width.
constexpr double kBulge = 0.8;
/// An arm lifted further than this disappears behind the head.
constexpr double kHighestLift = 108;
/// How far an elbow sags when the arm is held out, which would otherwise be straight as a stick.
constexpr double kElbowSag = 9;

/// What a track's second word can name. They are more than the game's channels: several drive the same one.
enum class Motion {
  // The order carries meaning. scaleToFigure() takes everything up to reach as a distance,
  // strengthen() leaves opacity and all after it alone, and parseValues() reads everything from
  // show on as switches instead of curves. A new motion must go into the right stretch.
  x,
  y,
  out,
  reach,
  rot,
  lift,
  spin,
  lean,
  bend,
  sx,
  sy,
  scale,
  squash,
  opacity,
  show,
  z,
  skin,
  look
};

const std::map<std::string, Motion> kMotions{
    {"x", Motion::x},         {"y", Motion::y},           {"out", Motion::out},
    {"reach", Motion::reach}, {"rot", Motion::rot},       {"lift", Motion::lift},
    {"spin", Motion::spin},   {"lean", Motion::lean},     {"bend", Motion::bend},
    {"sx", Motion::sx},       {"sy", Motion::sy},         {"scale", Motion::scale},
    {"z", Motion::z},         {"squash", Motion::squash}, {"opacity", Motion::opacity},
    {"show", Motion::show},   {"skin", Motion::skin},     {"look", Motion::look}};

// Plural words and the stem of the two bones they stand for. An entry here makes a pair expand,
// swap sides in mirror() and count as a role that a figure may lack.
const std::map<std::string, std::string> kPairs{{"arms", "arm"},   {"hands", "hand"},   {"legs", "leg"},
                                                {"feet", "foot"},  {"eyes", "eye"},     {"pupils", "pupil"},
                                                {"brows", "brow"}, {"blushes", "blush"}};
// Bones without a twin that a gesture may name even if the figure has none.
const std::vector<std::string> kSingleRoles{"root", "centre", "body", "top",
                                            "face", "mouth",  "tear", "shadow"};
// Each of these gets a layer of its own whenever the face changes.
const std::vector<std::string> kFaceParts{"eyeL",  "eyeR",   "pupilL", "pupilR", "browL",
                                          "browR", "blushL", "blushR", "mouth",  "tear"};

bool contains(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::count(names, name) > 0;
}

bool isPaired(const std::string& name) {
  return std::ranges::any_of(
      kPairs, [&](const auto& pair) { return name == pair.second + "L" || name == pair.second + "R"; });
}

// Turns "arms" into armL and armR; a name that is not a pair passes through as it is.
std::vector<std::string> expandPairs(const std::vector<std::string>& names) {
  std::vector<std::string> bones;
  for (const std::string& name : names) {
    if (kPairs.contains(name)) {
      bones.insert(bones.end(), {kPairs.at(name) + "L", kPairs.at(name) + "R"});
    } else {
      bones.push_back(name);
    }
  }
  return bones;
}

// The value at which a motion changes nothing: 1 for those that apply() multiplies, 0 for the
// rest. Squash is written as a difference, so it rests at 0 too.
double neutral(Motion motion) {
  using enum Motion;
  return motion == sx || motion == sy || motion == scale || motion == opacity ? 1 : 0;
}

/// One motion of one bone. Layers add up; for those that switch, the last one wins.
struct Layer {
  std::string bone;
  Motion motion = Motion::x;
  // Gives nothing on frames where the layer is silent, which leaves the pose to the other layers.
  Curve curve;
};

struct Clip {
  Timing timing;
  // In the order of the statements, which decides the winner among switches.
  std::vector<Layer> layers;
  std::map<std::string, int, std::less<>> events;
};

// Wraps the curve so that `map` sees its values, while silent frames stay silent.
void mapValues(Layer& layer, std::function<double(double)> map) {
  layer.curve = [curve = std::move(layer.curve), map = std::move(map)](double frame) {
    const auto value = curve(frame);
    return value ? std::optional(map(*value)) : value;
  };
}

void strengthen(Layer& layer, double power) {
  using enum Motion;
  // A layer that starts with a negative width turns the bone over. At half power, -1 would become
  // 0 and flatten the bone to nothing. A spin is exempt as well, since 360 at half power would
  // stop halfway round.
  const bool isFlip = layer.motion == sx && layer.curve(0).value_or(1) < 0;
  if (layer.motion >= opacity || layer.motion == spin || isFlip) return;
  mapValues(layer, [power, motion = layer.motion](double value) {
    const double stronger = std::lerp(neutral(motion), value, power);
    return motion == lift ? std::min(stronger, std::max(value, kHighestLift)) : stronger;
  });
}

// Swaps the sides of paired bones and negates what is measured against the screen. Out, reach and
// lift need no change of sign, because apply() takes their direction from the bone they land on.
void mirror(Layer& layer) {
  using enum Motion;
  if (isPaired(layer.bone)) layer.bone.back() = layer.bone.back() == 'L' ? 'R' : 'L';
  if (layer.motion == x || layer.motion == rot || layer.motion == spin || layer.motion == lean) {
    mapValues(layer, [](double value) { return -value; });
  }
}

/// Plays a layer of `frames` frames `times` over, between two frames of another clip. The frame `to` belongs
/// to whatever follows, unless the layer `lasts` to the clip's end.
void fit(Layer& layer, double frames, double from, double to, double times, bool reversed, bool lasts) {
  layer.curve = [=, curve = std::move(layer.curve)](double frame) -> std::optional<double> {
    if (frame < from || (frame >= to && !lasts)) return std::nullopt;
    const double passes = (frame - from) / (to - from) * times;
    // A pass ends on its last frame instead of the first of the next. With 10 frames played twice
    // from 0 to 20, frame 10 gives one pass and part 1, so the curve is read at 10; frame 15 gives
    // part 0.5 and reads 5. The max() keeps frame 0 at part 0.
    const double part = passes - std::max(0.0, std::ceil(passes) - 1);
    return curve(frames * (reversed ? 1 - part : part));
  };
}

// Adds, multiplies or overwrites, depending on the motion. `shown` is kept apart from the pose, so
// that opacity layers cannot bring a hidden bone back.
void apply(Motion motion, double value, const Armature::Bone& bone, BonePose& pose, bool& shown) {
  const double side = bone.flipped ? -1 : 1;
  switch (motion) {
    case Motion::x: pose[Channel::x] += value; break;
    case Motion::y: pose[Channel::y] += value; break;
    case Motion::out: pose[Channel::x] += value * side; break;
    // Moves along the line from the parent to the bone's resting place, so a positive value
    // stretches away from the joint.
    case Motion::reach:
      pose[Channel::x] += value * bone.offset.normalized().x;
      pose[Channel::y] += value * bone.offset.normalized().y;
      break;
    case Motion::rot:
    case Motion::spin: pose[Channel::rotation] += value; break;
    // Opposite turns on the two sides: a lift of 30 rotates a plain bone by -30 and a flipped one
    // by +30.
    case Motion::lift: pose[Channel::rotation] -= value * side; break;
    case Motion::lean: pose[Channel::lean] += value; break;
    case Motion::bend: pose[Channel::bend] += value; break;
    case Motion::sx: pose[Channel::scaleX] *= value; break;
    case Motion::sy: pose[Channel::scaleY] *= value; break;
    case Motion::scale:
      pose[Channel::scaleX] *= value;
      pose[Channel::scaleY] *= value;
      break;
    case Motion::squash:
      // A squash of 0.25 makes the bone 1.2 times as wide and 0.75 times as high.
      pose[Channel::scaleX] *= 1 + value * kBulge;
      pose[Channel::scaleY] *= 1 - value;
      break;
    case Motion::opacity: pose[Channel::opacity] *= std::clamp(value, 0.0, 1.0); break;
    case Motion::show: shown = value != 0; break;
    case Motion::z: pose[Channel::z] = value; break;
    case Motion::skin: pose[Channel::skin] = value; break;
    case Motion::look: pose[Channel::look] = value; break;
  }
}

/// The tracks of the channels that leave their rest in any of `poses`.
std::vector<Armature::Track> toTracks(const std::vector<engine::Pose>& poses) {
  std::vector<Armature::Track> tracks;
  // Needs at least one pose; sample() always supplies frame 0.
  for (int bone = 0; bone < std::ssize(poses.front()); ++bone) {
    for (int channel = 0; channel < engine::kChannelCount; ++channel) {
      std::vector<double> values;
      values.reserve(poses.size());
      // Rounded to thousandths before comparing, so that tiny differences in the arithmetic do not
      // make a still channel look like a moving one.
      for (const auto& pose : poses) values.push_back(std::round(pose[bone].values[channel] * 1000) / 1000);
      // A channel that never changes shrinks to one value, and goes altogether if that value is
      // the default.
      if (std::ranges::count(values, values.front()) == std::ssize(values)) values.resize(1);
      if (values != std::vector{BonePose{}.values[channel]})
        tracks.push_back({bone, Channel(channel), values});
    }
  }
  return tracks;
}

}  // namespace

/// Turns routines into layers for one figure, and layers into frames.
class Repertoire::Performer {
 public:
  // Keeps references only, so both must outlive the performer.
  Performer(const Repertoire& repertoire, const Figure& figure) : repertoire_(repertoire), figure_(figure) {}

  // The timing comes first, because tracks, events and gestures are all placed against the clip's
  // length. Statements then add their layers in written order.
  Clip compile(const Routine& routine, int depth = 0) const {
    if (depth == kDeepestGesture) routine.header.fail("gestures go round in a circle");
    Clip clip{timingOf(routine, depth), {}};
    for (const Statement& statement : routine.body) {
      if (statement.words[0] == "do") {
        addGesture(statement, isGesture(routine), depth, clip);
      } else if (statement.words[0] == "event") {
        addEvent(statement, isGesture(routine), clip);
      } else {
        addTrack(statement, isGesture(routine), clip);
      }
    }
    return clip;
  }

  // Samples both ends, so a clip of 24 frames gives 25 poses. A layer may belong to a bone that
  // the figure lacks, such as a tear; its index then matches no bone in poseAt() and it has no
  // effect.
  Armature::Move sample(const Clip& clip) const {
    const int frames = int(clip.timing.frames);
    std::vector<int> bones;
    for (const Layer& layer : clip.layers) bones.push_back(figure_.findBone(layer.bone));
    std::vector<engine::Pose> poses;
    for (int frame = 0; frame <= frames; ++frame) poses.push_back(poseAt(clip, bones, frame));
    return {frames, clip.timing.loops, toTracks(poses), clip.events};
  }

 private:
  static bool isGesture(const Routine& routine) { return routine.header.words[0] == "gesture"; }

  // Finds moves as well as gestures, so a move can build on another move.
  const Routine& usedBy(const Statement& use) const {
    const auto found = repertoire_.routines_.find(use.word(1, "a gesture"));
    if (found == repertoire_.routines_.end()) use.fail("no gesture or move " + use.words[1]);
    return found->second;
  }

  // What a header leaves out comes from the first gesture that the routine does.
  Timing timingOf(const Routine& routine, int depth) const {
    const Statement& header = routine.header;
    const auto frames = header.words.size() > 2 ? parseNumber(header.words[2]) : std::nullopt;
    header.allow(frames ? 3 : 2, "loop once");
    // A move that gives its length has exactly four words, as in "move walk 24 loop". Without a
    // length it may inherit both length and looping.
    if (frames && !isGesture(routine) && header.words.size() != 4)
      header.fail("say \"loop\" or \"once\" after the length");
    Timing timing;
    const auto use = std::ranges::find(routine.body, "do", [](const Statement& s) { return s.words[0]; });
    // The depth check stops this search when gestures without a length refer to each other in a
    // circle.
    if (!frames && use != routine.body.end() && depth < kDeepestGesture) {
      timing = timingOf(usedBy(*use), depth + 1);
      // A gesture of 12 frames with times=2.5 yields 30. Rounding keeps the product whole, as the
      // check below demands.
      timing.frames = std::round(timing.frames * use->number("times", 1));
    }
    timing.frames = frames.value_or(timing.frames);
    // A "loop" here wins, then "once"; with neither, the inherited answer stands.
    timing.loops = header.has("loop") || (timing.loops && !header.has("once"));
    if (timing.frames < 1 || timing.frames != std::floor(timing.frames))
      header.fail("expected a length in frames");
    return timing;
  }

  void addGesture(const Statement& use, bool withinGesture, int depth, Clip& clip) const {
    use.allow(2, "times= power= face= from= to= skip= only= mirror reverse");
    const Routine& routine = usedBy(use);
    Clip used = compile(routine, depth + 1);
    // Joins the gesture's own layers, so the expression is placed and filtered along with them.
    // Coming last, it overrides expressions within the gesture.
    if (use.options.contains("face")) addExpressions(use, std::vector{use.text("face")}, used);

    const double from = use.number("from", 0), to = use.number("to", clip.timing.frames);
    if (from < 0 || to <= from || to > clip.timing.frames) use.fail("from= and to= must lie within the move");
    const auto skip = expandPairs(use.list("skip")), only = expandPairs(use.list("only"));
    // True just where a gesture passes into a move. Converting at inner levels too would apply the
    // unit twice: 10 at a unit of 1.5 must become 15, not 22.5.
    const bool entersFigure = isGesture(routine) && !withinGesture;
    for (Layer& layer : used.layers) {
      // In a figure that faces left, "mirror" cancels the turn that its gestures get anyway.
      // Mirroring precedes the filter, so skip= and only= name the bones that finally move.
      if (use.has("mirror") != (entersFigure && figure_.facesLeft())) mirror(layer);
      if (contains(skip, layer.bone) || (!only.empty() && !contains(only, layer.bone))) continue;
      strengthen(layer, use.number("power", 1));
      if (entersFigure) scaleToFigure(layer);
      // Has to follow strengthen(), which recognises a flip by the curve's value at frame 0. Once
      // fitted with from= above 0, the curve is silent there.
      fit(layer, used.timing.frames, from, to, use.number("times", 1), use.has("reverse"),
          to == clip.timing.frames);
      clip.layers.push_back(std::move(layer));
    }
  }

  // Only a move's own events count: a gesture is stretched, and the game listens to moves.
  static void addEvent(const Statement& event, bool withinGesture, Clip& clip) {
    event.allow(2, "at=");
    if (withinGesture) event.fail("an event belongs in a move, not in a gesture");
    const double at = event.number("at");
    if (at < 0 || at >= clip.timing.frames || at != std::floor(at))
      event.fail("at= must be a frame within the move, before its end");
    if (!clip.events.emplace(event.word(1, "a name"), int(at)).second)
      event.fail("the move already has the event " + event.words[1]);
  }

  // Converts distances, including bend, from gesture pixels to those of this bone; angles and
  // factors hold for any size. A move's own tracks never come here and count in the figure's
  // pixels.
  void scaleToFigure(Layer& layer) const {
    const int bone = figure_.findBone(layer.bone);
    if (bone == Armature::kNone || (layer.motion > Motion::reach && layer.motion != Motion::bend)) return;
    mapValues(layer, [unit = figure_.joint(bone).unit](double value) { return value * unit; });
  }

  void addTrack(const Statement& track, bool withinGesture, Clip& clip) const {
    track.allow(track.words.size(), "");
    const std::span<const std::string> words = track.words;
    const auto motion = kMotions.find(track.word(1, "a motion"));
    // Motions are looked up first, so "face rot 10" turns the bone, and an expression that shares
    // a motion's name cannot be reached from a face line.
    if (motion == kMotions.end()) {
      if (words[0] != "face")
        track.fail("no statement \"" + words[0] + "\", nor a motion \"" + words[1] + "\"");
      return addExpressions(track, words.subspan(1), clip);
    }
    track.word(2, "a value");
    for (const std::string& bone : expandPairs(split(words[0], ","))) {
      if (figure_.findBone(bone) != Armature::kNone) {
        // A gesture may name a known role that this figure lacks, and the track is dropped; this
        // lets figures with fewer parts share it. In a move, or with any other name, a missing
        // bone is an error.
        clip.layers.push_back({bone, motion->second, parseValues(track, motion->second, clip.timing)});
      } else if (!withinGesture || !(isPaired(bone) || contains(kSingleRoles, bone))) {
        track.fail("no bone " + bone);
      }
    }
  }

  // Switches carry numbers as well: a skin becomes its index in the armature and a look its
  // number, while show and z are read as they stand.
  Curve parseValues(const Statement& track, Motion motion, Timing timing) const {
    const auto terms = std::span(track.words).subspan(2);
    if (motion < Motion::show) return parseCurve(track, terms, neutral(motion), timing);
    return parseSwitches(track, terms, timing, [&](const std::string& name) -> double {
      if (motion == Motion::look) return look(track, name);
      if (motion != Motion::skin) return track.toNumber(name);
      const int skin = figure_.armature().findSkin(name);
      if (skin == Armature::kNone) track.fail("no skin " + name);
      return skin;
    });
  }

  int look(const Statement& statement, const std::string& name) const {
    const auto found = figure_.findLook(name);
    if (!found) statement.fail("no skin has the look \"" + name + "\"");
    return *found;
  }

  // Lays one look layer on every face part, even those the expression leaves out. These return to
  // the plain look, so nothing lingers from the expression before. A figure without a mouth
  // ignores expressions.
  void addExpressions(const Statement& track, std::span<const std::string> keys, Clip& clip) const {
    if (figure_.findBone("mouth") == Armature::kNone) return;
    for (const std::string& part : kFaceParts) {
      // Pupils close with their eyes.
      const std::string leader = part.starts_with("pupil") ? std::string("eye") + part.back() : part;
      const auto lookIn = [&](const std::string& name) {
        const auto expression = repertoire_.expressions_.find(name);
        if (expression == repertoire_.expressions_.end()) track.fail("no expression or motion " + name);
        for (const auto& [parts, value] : expression->second.options) {
          if (contains(expandPairs({parts}), leader)) return look(expression->second, value);
        }
        return Armature::kPlainLook;
      };
      clip.layers.push_back({part, Motion::look, parseSwitches(track, keys, clip.timing, lookIn)});
    }
  }

  // Applies all layers of a bone before correcting it, as the corrections depend on the sums.
  engine::Pose poseAt(const Clip& clip, const std::vector<int>& layerBones, int frame) const {
    const auto& bones = figure_.armature().bones;
    engine::Pose pose(bones.size());
    for (int bone = 0; bone < std::ssize(bones); ++bone) {
      const Figure::Joint& joint = figure_.joint(bone);
      // A hidden bone stays unseen until a show layer switches it on.
      bool shown = !joint.hidden;
      for (std::size_t i = 0; i < clip.layers.size(); ++i) {
        const auto value = layerBones[i] == bone ? clip.layers[i].curve(frame) : std::nullopt;
        if (value) apply(clip.layers[i].motion, *value, bones[bone], pose[bone], shown);
      }
      if (!shown) pose[bone][Channel::opacity] = 0;
      // Concerns limbs whose tip hangs directly on them. The sag is a parabola over the lift:
      // nothing at 0 and at 108, the full 9 at 54, and 6.75 at 27, each times the bone's unit.
      if (const int tip = bones[bone].tip; tip != Armature::kNone && bones[tip].parent == bone) {
        const double lift = pose[bone][Channel::rotation] * (bones[bone].flipped ? 1 : -1);
        const double part = std::clamp(lift / kHighestLift, 0.0, 1.0);
        pose[bone][Channel::bend] -= kElbowSag * joint.unit * 4 * part * (1 - part);
      }
      // Must come after the sag, which reads the rotation that is cleared here.
      if (joint.soft) {
        pose[bone][Channel::lean] += std::exchange(pose[bone][Channel::rotation], 0);
        pose[bone][Channel::y] = std::max(0.0, pose[bone][Channel::y]);
      }
    }
    // Waits until all bones are done, since it needs the root's final place whichever index the
    // shadow has.
    castShadow(pose);
    return pose;
  }

  // The shadow follows the figure along the ground, and shrinks as it rises.
  void castShadow(engine::Pose& pose) const {
    const int shadow = figure_.findBone("shadow"), root = figure_.findBone("root");
    if (shadow == Armature::kNone || root == Armature::kNone) return;
    // Measured in gesture pixels, so that large and small figures shrink their shadows alike. At
    // 65 the shadow keeps two thirds of its size; a root below the ground counts as 0.
    const double height = std::max(0.0, pose[root][Channel::y]) / figure_.joint(root).unit;
    pose[shadow][Channel::x] += pose[root][Channel::x];
    pose[shadow][Channel::scaleX] /= 1 + height / kShadowHalvingHeight;
    pose[shadow][Channel::scaleY] /= 1 + height / kShadowHalvingHeight;
  }

  const Repertoire& repertoire_;
  const Figure& figure_;
};

void Repertoire::accept(const Statement& statement) {
  const std::string& keyword = statement.words[0];
  if (keyword == "expression") {
    statement.allow(2, "eyes= eyeL= eyeR= brows= browL= browR= blushes= blushL= blushR= mouth= tear=");
    // A later expression of the same name replaces the earlier one, whereas a repeated routine is
    // an error. Looks are checked only when a face uses them.
    expressions_.insert_or_assign(statement.word(1, "a name"), statement);
  } else if (keyword == "gesture" || keyword == "move") {
    const auto [entry, isNew] = routines_.emplace(statement.word(1, "a name"), Routine{statement, {}});
    if (!isNew) statement.fail(entry->first + " is already defined at " + entry->second.header.where.text());
    // Points into the map, whose entries stay put as others are added.
    open_ = &entry->second;
  } else if (open_ && open_->header.where.file == statement.where.file) {
    open_->body.push_back(statement);
  } else {
    statement.fail("no statement \"" + keyword + "\"");
  }
}

// Reads the statements without compiling, so no figure is needed. Moves without events are listed
// too, and an event without a name is passed over here because compile() reports it.
std::map<std::string, std::vector<std::string>> Repertoire::moveEvents() const {
  std::map<std::string, std::vector<std::string>> moves;
  for (const auto& [name, routine] : routines_) {
    if (routine.header.words[0] != "move") continue;
    auto& events = moves[name];
    for (const Statement& statement : routine.body) {
      if (statement.words[0] == "event" && statement.words.size() > 1) events.push_back(statement.words[1]);
    }
  }
  return moves;
}

void Repertoire::perform(const Figure& figure, Armature& armature) const {
  const Performer performer(*this, figure);
  // A clip without layers leaves just what differs from the defaults at rest, such as the zero
  // opacity of hidden bones.
  armature.rest = performer.sample({{.frames = 1}, {}});
  for (const auto& [name, routine] : routines_) {
    if (routine.header.words[0] == "move")
      armature.moves[name] = performer.sample(performer.compile(routine));
  }
}

}  // namespace bake::rig
