/*
 * Keeps a handle to a Box2D body usable after the body has gone, by locking a weak record anew on
 * each call. Reads and writes pass through `native`, which gives null for a dead record, and the
 * calls that place a body or change its type or rotation lock also pass through `unlocked`. Pixels
 * and degrees are turned into metres and radians here, on the way in and back.
 */
#include "nibbleton/physics/body.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "nibbleton/physics/world.h"

namespace nibbleton {
namespace {

// In the order of the enumerations.
constexpr std::array<std::string_view, 3> kBodyTypeNames{"Static", "Dynamic", "Kinematic"};
// `EShape::defaultShape` is -1 and has no entry, so `toString` must deal with it before it
// indexes.
constexpr std::array<std::string_view, 8> kShapeNames{"Dot",      "Circle",    "Line",    "Edge",
                                                      "Triangle", "Rectangle", "Polygon", "Chain"};

// The place of the matching name is the value of the enumerator: "POLYGON" matches entry 6, which
// is `EShape::polygon`. This holds while the enumeration counts up from 0 in the order of the
// table.
template <class Enum>
Enum named(std::span<const std::string_view> names, std::string_view text, Enum fallback) {
  // `std::tolower` is undefined for negative values, which a plain `char` can hold, hence the
  // unsigned parameter.
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  const auto found = std::ranges::find_if(
      names, [&](std::string_view name) { return std::ranges::equal(name, text, {}, lower, lower); });
  return found == names.end() ? fallback : static_cast<Enum>(found - names.begin());
}

/// Box2D aborts when a body is placed or retyped during a step.
b2Body* unlocked(b2Body* body) { return body && !body->GetWorld()->IsLocked() ? body : nullptr; }

/// Box2D lists fixtures newest first.
b2Fixture* firstFixture(b2Body* body) { return body ? body->GetFixtureList() : nullptr; }

}  // namespace

std::string_view toString(EBodyType type) { return kBodyTypeNames.at(static_cast<size_t>(type)); }

std::string_view toString(EShape shape) {
  return shape == EShape::defaultShape ? "Default" : kShapeNames.at(static_cast<size_t>(shape));
}

EBodyType toBodyType(std::string_view text) { return named(kBodyTypeNames, text, EBodyType::dynamicBody); }
EShape toShape(std::string_view text) { return named(kShapeNames, text, EShape::defaultShape); }

b2Body* Body::native() const {
  const auto record = record_.lock();
  return record ? &record->body : nullptr;
}

void Body::destroyBody() {
  // The locked pointer keeps the record alive until the call returns, even if the world lets go of
  // it meanwhile.
  if (const auto record = record_.lock()) record->world.destroy(record->body);
}

engine::Node* Body::userData() const {
  const auto record = record_.lock();
  return record ? record->userData.get() : nullptr;
}

std::string Body::bodyName() const {
  const auto record = record_.lock();
  return record ? record->bodyName : std::string();
}

EBodyType Body::bodyType() const {
  const b2BodyType type = *this ? native()->GetType() : b2_staticBody;
  if (type == b2_staticBody) return EBodyType::staticBody;
  return type == b2_kinematicBody ? EBodyType::kinematicBody : EBodyType::dynamicBody;
}

void Body::setBodyType(EBodyType type) {
  if (b2Body* body = unlocked(native())) {
    body->SetType(toBox(type));
    // `SetType` works the mass out anew from the fixtures and drops one set by hand, so this has
    // to come after it. The same goes for `SetFixedRotation` below.
    ensureMass(*body);
  }
}

engine::Vec2 Body::position() const { return *this ? toPixels(native()->GetPosition()) : engine::Vec2{}; }
double Body::angle() const { return *this ? native()->GetAngle() * kToD : 0; }
Metres Body::worldCenter() const { return *this ? toMetres(native()->GetWorldCenter()) : Metres{}; }

void Body::setBodyPosition(engine::Vec2 pixels) { setTransform(ccpToVecRatio(pixels), std::nullopt); }
void Body::setBodyAngle(double degrees) { setTransform(std::nullopt, degrees * kToPi); }

void Body::setTransform(std::optional<Metres> position, std::optional<double> radians) {
  if (b2Body* body = unlocked(native())) {
    // Box2D takes place and angle together, so the one that is not given is read back from the
    // body.
    body->SetTransform(position ? toBox(*position) : body->GetPosition(), radians.value_or(body->GetAngle()));
    // `SetTransform` leaves a sleeping body asleep, and it could then hang in the air at its new
    // place.
    body->SetAwake(true);
  }
}

Metres Body::linearVelocity() const { return *this ? toMetres(native()->GetLinearVelocity()) : Metres{}; }

void Body::setLinearVelocity(Metres velocity) {
  // Box2D accepts a new speed during a step, so `unlocked` is not needed here.
  if (b2Body* body = native()) body->SetLinearVelocity(toBox(velocity));
}

double Body::angularVelocity() const { return *this ? native()->GetAngularVelocity() : 0; }

void Body::setAngularVelocity(double velocity) {
  if (b2Body* body = native()) body->SetAngularVelocity(velocity);
}

void Body::setFixedRotation(bool fixed) {
  if (b2Body* body = unlocked(native())) {
    body->SetFixedRotation(fixed);
    ensureMass(*body);
  }
}

// Nothing means a dead body or one without fixtures, which a caller can tell from group 0.
std::optional<int> Body::getGroupIndex() const {
  if (const b2Fixture* fixture = firstFixture(native())) return fixture->GetFilterData().groupIndex;
  return std::nullopt;
}

void Body::setGroupIndex(int groupIndex) {
  if (b2Fixture* fixture = firstFixture(native())) {
    // Starting from the present filter keeps its category and mask bits.
    b2Filter filter = fixture->GetFilterData();
    filter.groupIndex = static_cast<int16>(groupIndex);
    fixture->SetFilterData(filter);
  }
}

}  // namespace nibbleton
