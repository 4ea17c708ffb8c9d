#pragma once

#include "framework/scene.h"

namespace shell {

class Shell;

/// The course entrance page: a row of stages under the course's title, and a button that ends the game.
class SelectScene : public zq::Scene {
 public:
  static constexpr std::string_view kName = "select";

  struct Params {
    bool isMainEnter = false;  ///< Opened from the host: the page continues the course by itself.
  };

  SelectScene(Shell& shell, Params params);

  void onKeypadBackHandler() override { btnBackFun(); }

 protected:
  void onRender() override;

 private:
  void loadBackButton(zq::Layer& buttons);
  void loadEnterNum(zq::Layer& buttons);
  void btnBackFun();

  Shell& shell_;
  Params params_;
};

}  // namespace shell
