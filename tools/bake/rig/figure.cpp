/*
 * Builds the armature of a figure, one statement at a time. The first word of a statement picks
 * its reader, which attaches bones and makes or finds the skins they wear. Names are looked up
 * among what has been read so far, so a parent comes before its children, and a sheet before the
 * bones that wear its art. The body also sets the unit that later bones take, and the face the
 * default scale of later skins. Bones and joints share their indices, and the drawings gathered
 * along the way carry the index of their skin and look.
 */
#include "bake/rig/figure.h"

#include <algorithm>
#include <set>

#include "bake/sheet/raster.h"

namespace bake::rig {
namespace {

using engine::Armature;
using engine::Vec2;

// The body height at which the unit is 1, so a body 80 high has unit 0.5.
constexpr double kGestureHeight = 160;
// Defaults for z=, except the shadow's, which a statement cannot change.
constexpr double kShadowZ = -30, kLegZ = -20, kArmZ = -10, kFaceZ = 20;
// The shadow's width at scale 1: width=150 draws it at 1.5.
constexpr double kSharedShadowWidth = 100;
constexpr double kAnkleHeight = 10;
// A pair is described by its right half; the left one is its mirror image.
constexpr std::array kSides{std::pair{"L", -1.0}, std::pair{"R", 1.0}};

// Mirrors across x = 0, so pairs stand evenly about the figure's own axis and not about their
// parent.
Vec2 onSide(Vec2 right, double side) { return {right.x * side, right.y}; }

}  // namespace

// Gives false, with nothing changed, for a statement that is not about the build, so that the
// caller can read it as something else. A faulty statement that does belong here fails in its
// reader.
bool Figure::accept(const Statement& statement) {
  using Reader = void (Figure::*)(const Statement&);
  static const std::map<std::string, Reader> kReaders{
      {"armature", &Figure::setArmature}, {"sheet", &Figure::addSheet},   {"bone", &Figure::addBone},
      {"body", &Figure::addBody},         {"face", &Figure::addFace},     {"arms", &Figure::addArms},
      {"legs", &Figure::addLegs},         {"shadow", &Figure::addShadow}, {"skin", &Figure::addSkin},
      {"name", &Figure::addName}};
  const auto reader = kReaders.find(statement.words[0]);
  // "body at=0,20" makes the body, whereas "body squash .1" is a track.
  static const std::set<std::string> kRoles{"body", "face", "arms", "legs", "shadow"};
  // The roles double as names of bones to move, and options are what tells the two uses apart.
  const bool isTrack = statement.options.empty() && kRoles.contains(statement.words[0]);
  if (reader == kReaders.end() || isTrack) return false;
  (this->*reader->second)(statement);
  return true;
}

// A bone's own name goes before a group's, so a group named like a bone does not hide it here. A
// group stands for its first bone, and addName sees to it that there is one.
int Figure::findBone(std::string_view name) const {
  const auto own = std::ranges::find(armature_.bones, name, &Armature::Bone::name);
  if (own != armature_.bones.end()) return int(own - armature_.bones.begin());
  const auto group = armature_.names.find(name);
  return group == armature_.names.end() ? Armature::kNone : group->second.front();
}

// Looks are numbered across the whole figure, so the same look has the same index in each skin.
std::optional<int> Figure::findLook(std::string_view look) const {
  const auto found = std::ranges::find(looks_, look);
  return found == looks_.end() ? std::nullopt : std::optional(int(found - looks_.begin()));
}

void Figure::setArmature(const Statement& statement) {
  statement.allow(2, "box= origin= detail= left");
  armature_.name = statement.word(1, "the armature's name");
  // The origin defaults to the middle of the lower edge. For box=200,300 it is 100,0, and the box
  // runs from -100 to 100 across and from 0 to 300 upward.
  const Vec2 size = statement.point("box"), origin = statement.point("origin", Vec2{size.x / 2, 0});
  armature_.box = {-origin.x, -origin.y, size.x, size.y};
  density_ = kBakedScale * statement.number("detail", 1);
  facesLeft_ = statement.has("left");
}

void Figure::addSheet(const Statement& statement) {
  // The options are not checked against a list here, because readSheet passes them on as the
  // sheet's own parameters.
  const auto sheet = readSheet(statement, statement.word(1, "a file"));
  for (const Picture& picture : sheet) {
    // A dot marks a look of another skin. makeSkin collects those together with their skin, so
    // they must not become skins themselves.
    const bool isLook = picture.path.find('.') != std::string::npos;
    if (!isLook && picture.path.starts_with(statement.text("only")))
      makeSkin(statement, picture.path, sheet, picture.path, 1);
  }
}

void Figure::addBone(const Statement& statement) {
  statement.allow(2, "on= at= z= art= wears= dye= hidden flip blinks");
  // Without on=, a bone hangs from the body once there is one, and stands free before that.
  const std::string on = statement.text("on", findBone("body") == Armature::kNone ? "none" : "body");
  const int parent = on == "none" ? Armature::kNone : bone(statement, on);
  const bool free = parent == Armature::kNone;
  // Positions are given in the figure's coordinates, and attach makes them relative. A child
  // without at= or z= takes its parent's pivot and z, while a free bone takes the origin and 0.
  dress(statement, attach(statement,
                          {.name = statement.word(1, "the bone's name"),
                           .parent = parent,
                           .z = statement.number("z", free ? 0 : armature_.bones[parent].z),
                           .flipped = statement.has("flip"),
                           .blinks = statement.has("blinks")},
                          {.pivot = statement.point("at", free ? Vec2{} : joints_[parent].pivot),
                           .unit = unit_,
                           .hidden = statement.has("hidden")}));
}

void Figure::addBody(const Statement& statement) {
  statement.allow(1, "at= height= art= wears= dye= soft");
  const double height = statement.number("height");
  // Set before any bone is attached, since the joints below take it, as do those of later bone
  // statements.
  unit_ = height / kGestureHeight;
  const int root = attach(statement, {.name = "root"}, {.unit = unit_});
  // The centre sits at half the height: for height=80 it is at 0,40, and a body without at= has
  // its pivot back at the origin, 40 below. Feet hang from the centre, so moving the body bone
  // alone leaves them in place.
  const int centre =
      attach(statement, {.name = "centre", .parent = root}, {.pivot = {0, height / 2}, .unit = unit_});
  dress(statement,
        attach(statement, {.name = "body", .parent = centre},
               {.pivot = statement.point("at", Vec2{}), .unit = unit_, .soft = statement.has("soft")}));
}

void Figure::addFace(const Statement& statement) {
  statement.allow(1, "on= at= z= scale= spread= eyes= pupils=");
  // Kept beyond this statement as the default scale for skins added later.
  faceScale_ = statement.number("scale", 1);
  const Vec2 at = statement.point("at");
  const double z = statement.number("z", kFaceZ), eyeX = statement.number("spread", 22);
  const int face =
      attach(statement, {.name = "face", .parent = bone(statement, statement.text("on", "body")), .z = z},
             {.pivot = at, .unit = faceScale_});
  // Offsets are in units of the face and are scaled before they are added. With scale=.5 and the
  // default spread of 22, the right eye lies 11 from the face's pivot. Parts take the face's z,
  // and reuse a skin that is already there.
  const auto add = [&](Armature::Bone part, const std::string& id, Vec2 offset) {
    part.z = z;
    part.skin = sharedSkin(statement, "cast_" + id, id, faceScale_);
    return attach(statement, std::move(part), {.pivot = at + offset * faceScale_, .unit = faceScale_});
  };
  for (const auto& [suffix, side] : kSides) {
    const std::string letter = suffix;
    const bool left = side < 0;
    add({.name = "blush" + letter, .parent = face, .flipped = left}, "blush", onSide({eyeX + 15, -17}, side));
    const int eye = add({.name = "eye" + letter, .parent = face, .flipped = left, .blinks = true},
                        statement.text("eyes", "eye"), onSide({eyeX, 0}, side));
    // The pupil hangs from the eye, so it follows it. Taking 1 off before mirroring puts both
    // pupils one unit nearer the middle.
    add({.name = "pupil" + letter, .parent = eye, .blinks = true}, statement.text("pupils", "pupil"),
        onSide({eyeX - 1, -1}, side));
    add({.name = "brow" + letter, .parent = face, .flipped = left}, "brow", onSide({eyeX, 22}, side));
  }
  add({.name = "mouth", .parent = face}, "mouth", {0, -18});
  // There is one tear, on the right: at 33 with the default spread, before scaling.
  add({.name = "tear", .parent = face}, "tear", {eyeX + 11, -18});
}

void Figure::addArms(const Statement& statement) {
  statement.allow(1, "on= at= z= length= scale= colour= dye=");
  // An explicit length= overrides the one that follows from the scale, and the arm's unit comes
  // from the length, so it is 1 at a length of 42.
  const double scale = statement.number("scale", 1), length = statement.number("length", 42 * scale);
  const double z = statement.number("z", kArmZ), dye = statement.number("dye", 1);
  const int body = bone(statement, statement.text("on", "body"));
  // Both sides wear the same two skins, and the left side is marked as flipped.
  const int hose = limbSkin(statement, "cast_arm", "hose"), hand = limbSkin(statement, "cast_hand", "hand");
  // The hand rests diagonally down and outward. A length of 42 puts it about 29.7 to the side of
  // the shoulder and as far below it.
  const Vec2 shoulder = statement.point("at"), wrist = shoulder + Vec2{1, -1}.normalized() * length;
  for (const auto& [suffix, side] : kSides) {
    const std::string letter = suffix;
    const bool left = side < 0;
    const int arm = attach(statement,
                           {.name = "arm" + letter,
                            .parent = body,
                            .z = z,
                            .skin = hose,
                            .flipped = left,
                            .dye = dye,
                            .lead = {0.6 * length * side, -0.08 * length}},
                           {.pivot = onSide(shoulder, side), .unit = length / 42});
    const int tip =
        attach(statement,
               {.name = "hand" + letter, .parent = arm, .z = z, .skin = hand, .flipped = left, .dye = dye},
               {.pivot = onSide(wrist, side), .unit = length / 42});
    // Set by index once the hand exists. A reference to the arm taken earlier could dangle,
    // because attaching the hand may move the bones in memory.
    armature_.bones[arm].tip = tip;
  }
}

void Figure::addLegs(const Statement& statement) {
  statement.allow(1, "on= at= z= stance= scale= colour= dye=");
  const double scale = statement.number("scale", 1);
  const double z = statement.number("z", kLegZ), dye = statement.number("dye", 1);
  const int body = bone(statement, statement.text("on", "body"));
  const int hose = limbSkin(statement, "cast_leg", "hose"), foot = limbSkin(statement, "cast_foot", "foot");
  // Without stance= the ankle is straight below the hip. Its height grows with the scale, as the
  // foot does.
  const Vec2 hip = statement.point("at"), ankle{statement.number("stance", hip.x), kAnkleHeight * scale};
  for (const auto& [suffix, side] : kSides) {
    const std::string letter = suffix;
    const bool left = side < 0;
    // The lead is 0.4 of the way from hip to ankle: for a hip at 12,40 and an ankle at 12,10 it is
    // 0,-12, mirrored for the left leg.
    const int leg = attach(statement,
                           {.name = "leg" + letter,
                            .parent = body,
                            .z = z,
                            .skin = hose,
                            .flipped = left,
                            .dye = dye,
                            .lead = onSide((ankle - hip) * 0.4, side)},
                           {.pivot = onSide(hip, side), .unit = scale});
    // Feet do not hang from the body, so they stay planted while it bobs.
    const int tip = attach(statement,
                           {.name = "foot" + letter,
                            .parent = bone(statement, "centre"),
                            .z = z,
                            .skin = foot,
                            .flipped = left,
                            .dye = dye},
                           {.pivot = onSide(ankle, side), .unit = scale});
    // The foot is the leg's tip without being its child, unlike a hand, which hangs from its arm.
    armature_.bones[leg].tip = tip;
  }
}

void Figure::addShadow(const Statement& statement) {
  statement.allow(1, "width= at=");
  const int oval =
      sharedSkin(statement, "cast_shadow", "shadow", statement.number("width") / kSharedShadowWidth);
  // The shadow has no parent, so it does not follow the body. By default it lies one unit below
  // the origin.
  attach(statement, {.name = "shadow", .z = kShadowZ, .skin = oval},
         {.pivot = statement.point("at", Vec2{0, -1})});
}

void Figure::addSkin(const Statement& statement) {
  statement.allow(2, "from= scale= colour=");
  const std::string& name = statement.word(1, "the skin's name");
  // Checked here because sharedSkin would quietly return the skin of that name instead of making
  // the one described.
  if (armature_.findSkin(name) != Armature::kNone) statement.fail("there is already a skin " + name);
  sharedSkin(statement, name, statement.text("from"), statement.number("scale", faceScale_));
}

void Figure::addName(const Statement& statement) {
  // Called for its check alone: a group needs at least one bone, since findBone takes the first.
  statement.word(2, "a name and its bones");
  std::vector<int> group;
  for (std::size_t i = 2; i < statement.words.size(); ++i)
    group.push_back(bone(statement, statement.words[i]));
  // Naming a group again replaces it.
  armature_.names[statement.words[1]] = group;
}

int Figure::bone(const Statement& statement, const std::string& name) const {
  const int found = findBone(name);
  if (found == Armature::kNone) statement.fail("no bone " + name);
  return found;
}

int Figure::skin(const Statement& statement, const std::string& name) const {
  const int found = armature_.findSkin(name);
  if (found == Armature::kNone) statement.fail("no skin " + name);
  return found;
}

// The one place where bones are added. The parent must already be attached, because its joint is
// read here.
int Figure::attach(const Statement& statement, Armature::Bone bone, const Joint& joint) {
  const int index = int(armature_.bones.size());
  // Names of bones and groups share one table, so a bone can take neither a bone's name nor a
  // group's. A single bone is entered as a group of one.
  if (!armature_.names.emplace(bone.name, std::vector{index}).second) {
    statement.fail("there is already a bone " + bone.name);
  }
  // Joints keep pivots in the figure's coordinates, and bones keep them relative to their parent.
  // A pivot at 30,60 under a parent at 0,40 gives an offset of 30,20.
  bone.offset = bone.parent == Armature::kNone ? joint.pivot : joint.pivot - joints_[bone.parent].pivot;
  armature_.bones.push_back(std::move(bone));
  // Pushed together with the bone, so that one index serves both lists.
  joints_.push_back(joint);
  return index;
}

// Art is drawn where it stands in the figure, so it learns its pivot from the bone that names it.
void Figure::dress(const Statement& statement, int index) {
  Armature::Bone& bone = armature_.bones[index];
  auto art = statement.list("art");
  const std::string wears = statement.text("wears");
  // With neither art= nor wears=, a bone takes the skin of its own name if one has been read by
  // now.
  if (art.empty() && wears.empty() && armature_.findSkin(bone.name) != Armature::kNone) art = {bone.name};
  for (const std::string& name : art) {
    const int drawn = skin(statement, name);
    for (Drawing& drawing : drawings_) {
      // A flipped bone shows its art mirrored, so the pivot is mirrored back to where the sheet
      // draws it: a bone at -30,50 gives 30,50. The looks of a skin are separate drawings, and
      // each one gets the pivot.
      if (drawing.skin == drawn) drawing.pivot = onSide(joints_[index].pivot, bone.flipped ? -1 : 1);
    }
  }
  // Further names in art= get their pivot from this bone, but it starts out wearing the first.
  if (!art.empty()) bone.skin = skin(statement, art.front());
  // wears= goes last and so wins over art=. It leaves the pivot of the skin it names alone, which
  // suits art that was placed for another bone.
  if (!wears.empty()) bone.skin = skin(statement, wears);
  bone.dye = statement.number("dye", 1);
}

std::vector<Picture> Figure::readSheet(const Statement& statement, const std::string& file) const {
  if (!file.ends_with(".svg")) statement.fail(file + " is not a sheet");
  Variables parameters(statement.options.begin(), statement.options.end());
  // Emplacing does not overwrite, so this is a default that colour= in the statement replaces.
  parameters.emplace("colour", "crust");
  return sheets_.skins(findSource(assets_, statement.where, file), parameters);
}

int Figure::makeSkin(const Statement& statement, const std::string& name, const std::vector<Picture>& sheet,
                     const std::string& id, double scale) {
  if (armature_.findSkin(name) != Armature::kNone) statement.fail("there is already a skin " + name);
  // The plain picture has to be there, as looks alone do not make a skin.
  if (std::ranges::count(sheet, id, &Picture::path) == 0) statement.fail("no skin \"" + id + "\" is drawn");
  const int index = int(armature_.skins.size());
  armature_.skins.push_back({name, {}});
  for (const Picture& picture : sheet) {
    // The dot keeps longer names apart: "eye" takes "eye" and "eye.shut", but not "eyebrow".
    if (picture.path != id && !picture.path.starts_with(id + ".")) continue;
    const std::string look =
        picture.path == id ? looks_[Armature::kPlainLook] : picture.path.substr(id.size() + 1);
    // New looks go at the end, so indices already stored in drawings stay right. In "eye.shut" the
    // look is "shut", while the picture named "eye" itself is the plain look.
    if (!findLook(look)) looks_.push_back(look);
    drawings_.push_back({.picture = picture, .skin = index, .look = *findLook(look), .scale = scale});
  }
  return index;
}

// The id and scale count only when the skin is first made. Later calls with the same name get it
// as it is, which is how both halves of a pair come to share one.
int Figure::sharedSkin(const Statement& statement, const std::string& name, const std::string& id,
                       double scale) {
  // A sheet of the rig's own may have drawn it instead.
  if (const int known = armature_.findSkin(name); known != Armature::kNone) return known;
  return makeSkin(statement, name, readSheet(statement, "cast.svg"), id, scale);
}

int Figure::limbSkin(const Statement& statement, const std::string& name, const std::string& id) {
  // The scale is read from the statement again, so arms and legs draw their skins at scale= even
  // where length= changes the arm's unit.
  return sharedSkin(statement, name, id, statement.number("scale", 1));
}

}  // namespace bake::rig
