#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// A paddling pool of cream. It is the back rim; its other layers lie beside it in its parent, so that a
/// doughnut at `kBatherZ` is in the cream.
class Pool : public Prop {
 public:
  struct Definition {
    int colorId;
    Vec2 centre;
    Vec2 rest;  ///< Of a doughnut that floats in it.
    const char* splash;
    Color footprint;
  };

  static constexpr int kZ = 10, kBatherZ = 40;

  explicit Pool(const Definition& definition);

  int colorId() const { return definition_.colorId; }
  Vec2 restPoint() const { return screen().at(definition_.rest); }
  Color footprintTint() const { return definition_.footprint; }
  bool isTaken() const { return taken_; }
  void setTaken(bool taken) { taken_ = taken; }

  void splash(Effect sound);

 protected:
  void onRender() override;

 private:
  Definition definition_;
  bool taken_ = false;
};

}  // namespace nibbleton::doughnut
