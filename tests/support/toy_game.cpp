/*
 * Builds a drive setup around a package of two scenes, a drag-and-drop layer and a bare step
 * layer. Dropping the ball in the basket stores a flag and then enters the select scene; the
 * loading scene comes from the real scene table.
 */
#include "support/toy_game.h"

#include "engine/render/color_layer.h"
#include "framework/app.h"
#include "nibbleton/package.h"
#include "nibbleton/services/in_game.h"

namespace support {
namespace {

using namespace engine;

class ToyLayer : public nibbleton::StepLayer {
  void onRender() override {
    nibbleton::StepLayer::onRender();
    Node& basket = addBox("basket", 0x00ff00, {700, 300}, {40, 40});
    Node& ball = addBox("ball", 0xff0000, {200, 300}, {90, 90});
    // The cover spans x 185 to 285 and the ball 155 to 245, which leaves the ball's left 30 px
    // open to touch.
    addBox("cover", 0x0000ff, {235, 300}, {100, 100}).bindPress([] {});
    ball.bindTouch({.moved =
                        [&ball](const Touch& touch) {
                          ball.setPosition(touch.position + Vec2{0, 60});
                          return Follow::keep;
                        },
                    .ended =
                        [this, &ball, &basket](const Touch&) {
                          // The basket spans y 280 to 320 and the ball sits 60 px above the touch,
                          // so the finger has to lift at y 220 to 260.
                          if (!basket.worldBox().contains(ball.position())) return;
                          game().app().store().setBool("scored", true);
                          game().enterSelect();
                        }});
  }

  Node& addBox(std::string name, std::uint32_t rgb, Vec2 centre, Size size) {
    return add<ColorLayer>(Color::hex(rgb), size)
        .setName(std::move(name))
        .setAnchor({0.5, 0.5})
        .setPosition(centre);
  }
};

}  // namespace

drive::Setup toySetup() {
  nibbleton::SceneTable table;
  table.setLoadingScene(nibbleton::allScenes().loadingScene());
  table.add({.tag = "toy", .main = nibbleton::layer<ToyLayer>()});
  table.add({.tag = "select", .main = nibbleton::layer<nibbleton::StepLayer>()});
  return {.scene = "toy", .packages = {nibbleton::makePackage(table)}};
}

}  // namespace support
