#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::doughnut {

/// One numbered carriage of the train at the station. Its body rocks on its wheels.
class Carriage : public Group {
 public:
  explicit Carriage(int id) : id_(id) {}

  int id() const { return id_; }
  /// A passenger goes in here, behind the picture.
  Node& body() const { return *body_; }

  void roll();
  void halt();
  /// Sags for a moment under a new weight.
  void dip();

 protected:
  void onRender() override;

 private:
  int id_;
  Ref<Sprite> body_;
  std::vector<Ref<Sprite>> wheels_;
};

}  // namespace nibbleton::doughnut
