/*
 * Runs an emitter that loads its description when rendered, then on each tick ages its particles,
 * drops the spent ones and adds new ones. Particles live in the space that the positioning picks;
 * one matrix leads there from local coordinates at birth, and its inverse leads back for drawing
 * and for position queries. Storage is reserved once from the description's capacity, and that
 * reserve also limits emission. An ended system still moves and draws what is left.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"

namespace engine {

namespace {

constexpr double kSwayRate = 4;      // Radians a second.
constexpr double kFlutterRate = 11;  // Radians a second.
// Sums of fractions can fall short: ten times 0.1 adds up to just under 1, which a cast to int
// would turn into 0.
constexpr double kRoundingSlack = 1e-9;

// Needs a curve with at least one value and a progress from 0 to 1. For {1, 1, 1, 0} at 0.9 the
// place is 2.7, so the result lies 0.7 of the way from 1 to 0, at 0.3.
double valueAt(const ParticleDescription::Curve& curve, double progress) {
  const double place = progress * double(curve.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return std::lerp(curve[before], curve[std::min(before + 1, curve.size() - 1)], place - double(before));
}

}  // namespace

ParticleSystem::ParticleSystem(std::string file, std::string image)
    : file_(std::move(file)), image_(std::move(image)) {}

void ParticleSystem::onRender() {
  Node::onRender();
  setTicking(true);
  const auto path = engine().files().find("img/x2/" + file_);
  auto description = ParticleDescription::fromPlist(path ? readFile(*path).value_or("") : "");
  if (!description) {
    engine().journal().error((path ? "damaged particles " : "missing particles ") + file_);
    stop();
    return;
  }
  description_ = std::move(*description);
  chance_ = random().fork();
  particles_.reserve(description_.capacity());
  for (const std::string& picture : image_.empty() ? description_.pictures : std::vector{image_}) {
    if (TexturePtr texture = engine().textures().get(picture)) textures_.push_back(std::move(texture));
  }
}

ParticleSystem& ParticleSystem::setImage(const std::string& image) {
  if (TexturePtr texture = engine().textures().get(image)) textures_ = {std::move(texture)};
  return *this;
}

ParticleSystem& ParticleSystem::setAutoRemoveOnFinish(bool on) {
  removesItself_ = on;
  return *this;
}

ParticleSystem& ParticleSystem::stop() {
  state_ = State::ended;
  return *this;
}

std::vector<Vec2> ParticleSystem::worldPositions() const {
  const Affine spaceToWorld = localToWorld() * localToSpace().inverse();
  std::vector<Vec2> positions;
  for (const Particle& particle : particles_) positions.push_back(spaceToWorld * particle.position);
  return positions;
}

Affine ParticleSystem::localToSpace() const {
  if (description_.positioning == Positioning::attached) return {};
  return description_.positioning == Positioning::relative ? localToParent() : localToWorld();
}

void ParticleSystem::onTick() {
  // Ageing comes before emission, so a newborn is first drawn at age 0, where it was born. Removal
  // comes last, when no member is needed any more.
  for (Particle& particle : particles_) advance(particle);
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (isEmitting()) emit();
  if (removesItself_ && !isEmitting() && particles_.empty()) removeFromParent();
}

void ParticleSystem::emit() {
  Affine toSpace = localToSpace();
  const Vec2 origin = toSpace * Vec2{};
  if (state_ == State::starting) {
    state_ = State::emitting;
    // Makes the first tick emit at least one particle. At 0.25 particles a tick and no burst, 0.75
    // is owed here and the next line brings it to 1; a burst of 5 gives 5.25, so 5 come out and
    // 0.25 is carried.
    owed_ = std::max(description_.burst, 1 - description_.rate * kTick);
    lastOrigin_ = origin;
  }
  owed_ += description_.rate * kTick;
  const int due = static_cast<int>(owed_ + kRoundingSlack);
  owed_ -= due;
  // Particles beyond the reserve are dropped, not postponed, because `owed_` has already been
  // reduced.
  for (int i = 1; i <= due && particles_.size() < particles_.capacity(); ++i) {
    // Spread along the way since the last tick, so that a quick finger leaves an unbroken trail.
    const Vec2 place = lerp(lastOrigin_, origin, double(i) / due);
    toSpace.tx = place.x;
    toSpace.ty = place.y;
    spawn(toSpace);
  }
  lastOrigin_ = origin;
  emittedFor_ += kTick;
  const bool timeIsUp = description_.duration > 0 && emittedFor_ + kRoundingSlack >= description_.duration;
  if (description_.rate == 0 || timeIsUp) stop();
}

void ParticleSystem::spawn(const Affine& toSpace) {
  const ParticleDescription& d = description_;
  const auto within = [this](ParticleDescription::Range range) {
    return chance_.real(range.low, range.high);
  };
  const double angle = toRadians(within(d.angle));
  const Vec2 heading{std::cos(angle), std::sin(angle)};
  const Vec2 inArea{d.area.x * within({-0.5, 0.5}), d.area.y * within({-0.5, 0.5})};
  // Taking away the image of the origin leaves a velocity that is turned and scaled but not
  // shifted. A system scaled by 2 both ways has determinant 4 and so unit 2. The picture is a wide
  // random number, reduced to an index only at drawing, so it stays valid when `setImage` changes
  // the number of textures.
  particles_.push_back({.position = toSpace * (inArea + heading * within(d.radius)),
                        .velocity = toSpace * (heading * within(d.speed)) - toSpace * Vec2{},
                        .unit = std::sqrt(std::abs(toSpace.determinant())),
                        .age = 0,
                        .life = within(d.life),
                        .size = within(d.size),
                        .rotation = within(d.rotation),
                        .spin = within(d.spin),
                        .phase = toRadians(within({0, 360})),
                        .colour = chance_.pick(d.colours),
                        .picture = static_cast<unsigned>(chance_.between(0, 0xffff))});
}

void ParticleSystem::advance(Particle& particle) const {
  particle.age += kTick;
  particle.velocity += description_.gravity * (particle.unit * kTick);
  // Dividing, not subtracting, slows a particle without ever reversing it, however strong the
  // drag.
  particle.velocity = particle.velocity / (1 + description_.drag * kTick);
  particle.position += particle.velocity * kTick;
  if (description_.sway != 0) {
    const double swing = std::cos(particle.phase + kSwayRate * particle.age);
    // Adds the slope of a sine, so over time a particle swings about `sway` pixels to either side.
    particle.position.x += description_.sway * particle.unit * swing * kSwayRate * kTick;
  }
  particle.rotation += particle.spin * kTick;
}

void ParticleSystem::draw(Renderer& renderer, const Affine& toWorld) {
  if (toWorld.determinant() == 0) return;
  const Affine spaceToWorld = toWorld * localToSpace().inverse();
  // Picture by picture, so that each is one batch.
  for (std::size_t picture = 0; picture < textures_.size(); ++picture) {
    for (const Particle& particle : particles_) {
      if (particle.picture % textures_.size() == picture) drawParticle(renderer, particle, spaceToWorld);
    }
  }
}

void ParticleSystem::drawParticle(Renderer& renderer, const Particle& particle,
                                  const Affine& spaceToWorld) const {
  const Texture& texture = *textures_[particle.picture % textures_.size()];
  const double progress = particle.age / particle.life;
  const double side = particle.size * particle.unit * valueAt(description_.scale, progress);
  // The longer edge gets the full size: a 64 by 32 texture with side 20 has halves of 10 and 5.
  const Size half = texture.size() * (side / 2 / std::max(texture.size().width, texture.size().height));
  const double x = half.width;
  const double y =
      half.height * (description_.flutter ? std::cos(particle.phase + kFlutterRate * particle.age) : 1);
  const double turn = particle.rotation + (description_.aligned ? 90 - particle.velocity.angle() : 0);
  const double alpha = std::clamp(valueAt(description_.opacity, progress), 0.0, 1.0);
  const Color ink = particle.colour.withAlpha(static_cast<std::uint8_t>(std::lround(alpha * 255)));
  renderer.drawQuad(
      texture,
      {Vertex{{-x, -y}, {0, 1}, ink}, {{x, -y}, {1, 1}, ink}, {{x, y}, {1, 0}, ink}, {{-x, y}, {0, 0}, ink}},
      spaceToWorld * Affine::translation(particle.position) * Affine::rotation(turn),
      Paint::of(*this, description_.additive ? Blend::additive : Blend::normal));
}

}  // namespace engine
