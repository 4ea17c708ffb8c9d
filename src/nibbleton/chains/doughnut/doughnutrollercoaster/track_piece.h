#pragma once

#include "engine/render/paint.h"
#include "nibbleton/physics/z_physics.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// A stretch of rail. Its picture is bent along the very points that its body is made of, so the wheels run
/// on what the child sees.
class TrackPiece : public Node {
 public:
  TrackPiece(ZPhysics& physics, int id, Vec2 origin) : physics_(physics), id_(id), origin_(origin) {}

  int id() const { return id_; }
  /// The surface on the map, against the way of travel.
  const std::vector<Vec2>& rail() const { return rail_; }

  bool isSolid() const { return bool(body_); }
  void setSolid(bool solid);

 protected:
  void onRender() override;
  void draw(Renderer& renderer, const Affine& toWorld) override;

 private:
  std::string key() const { return fmt::format("track_{}", id_); }
  void bendPictureAlong(const std::vector<Vec2>& chain);

  ZPhysics& physics_;
  int id_;
  Vec2 origin_;
  Body body_;
  std::vector<Vec2> rail_;
  std::shared_ptr<const Texture> texture_;
  std::vector<Vertex> triangles_;
};

}  // namespace nibbleton::doughnut
