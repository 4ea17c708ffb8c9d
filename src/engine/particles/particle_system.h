#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/particles/particle_description.h"
#include "engine/scene/node.h"

namespace engine {

class Texture;

/// Emits particles from its position, starting with the next tick. A missing or damaged description is
/// reported, and gives a system that has already finished.
class ParticleSystem : public Fluent<ParticleSystem, Node> {
 public:
  /// `file` is a resource name, such as "particle/cherry.plist". An `image` replaces the file's pictures.
  explicit ParticleSystem(std::string file, std::string image = {});

  ParticleSystem& setImage(const std::string& image);
  /// The system removes itself once its emission has ended and its last particle has gone.
  ParticleSystem& setAutoRemoveOnFinish(bool on = true);
  /// Ends the emission. The particles that are out live their time.
  ParticleSystem& stop();

  bool isEmitting() const { return state_ != State::ended; }
  std::size_t count() const { return particles_.size(); }
  /// Where each particle is on the screen, oldest first.
  std::vector<Vec2> worldPositions() const;

 protected:
  void onRender() override;
  void onTick() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  enum class State { starting, emitting, ended };

  /// Its lengths are in the space that the positioning names.
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    double unit;  // The length there of one of the system's pixels, at birth.
    Seconds age;
    Seconds life;
    double size;
    double rotation;
    double spin;
    double phase;  // Of its sway and flutter.
    Color colour;
    unsigned picture;
  };

  Affine localToSpace() const;
  void emit();
  void spawn(const Affine& toSpace);
  void advance(Particle& particle) const;
  void drawParticle(Renderer& renderer, const Particle& particle, const Affine& spaceToWorld) const;

  std::string file_;
  std::string image_;
  ParticleDescription description_;
  std::vector<std::shared_ptr<const Texture>> textures_;
  std::vector<Particle> particles_;  // Never grows beyond what is reserved at the start.
  Random chance_{0};
  State state_ = State::starting;
  Seconds emittedFor_ = 0;
  double owed_ = 0;  // The fraction of a particle carried to the next tick.
  Vec2 lastOrigin_;
  bool removesItself_ = false;
};

}  // namespace engine
