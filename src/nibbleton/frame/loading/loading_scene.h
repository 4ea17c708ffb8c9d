#pragma once

#include <memory>

#include "nibbleton/services/in_game.h"

namespace nibbleton::loading {

/// The short pause on the way to the food chooser. It holds the scene that it leads to, and takes no input.
class LoadingScene : public zq::Scene {
 public:
  LoadingScene(Game& game, std::unique_ptr<zq::Scene> target, const zq::Transition& transition);

  bool takesBackKey() const override { return false; }

 protected:
  void onRender() override;

 private:
  void loadDancer();
  void loadSweets();
  void showTarget();

  std::unique_ptr<zq::Scene> target_;
  zq::Transition transition_;
};

}  // namespace nibbleton::loading
