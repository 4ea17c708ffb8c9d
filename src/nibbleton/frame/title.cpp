#include "nibbleton/frame/title.h"

#include "names/select.h"
#include "names/title.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton {
namespace {

/// The letters stand on an arch.
constexpr std::array<Vec2, 9> kLetters{
    {{-204, -6}, {-150, -2}, {-100, 1}, {-33, 3}, {14, 4}, {63, 3}, {117, 1}, {169, -2}, {232, -6}}};
constexpr double kLettersMiddle = 12;

struct Cloud {
  double start;  ///< As a share of the screen's width.
  double y;      ///< The high ones show only on a tall screen.
  double scale;
  double speed;
};
constexpr std::array kClouds{Cloud{0.17, 480, 0.6, 7}, Cloud{0.76, 505, 0.7, 5}, Cloud{0.9, 590, 1, 9},
                             Cloud{0.3, 640, 0.9, 8}};

}  // namespace

void Title::onRender() {
  Node::onRender();
  // A tall screen has sky to spare.
  setName("title").setScale(0.8 * screen().yFactor);
  setPosition({screen().centre().x, screen().height - 56 - 0.55 * screen().yOffset});
  add<Sprite>(title::pictures::cloud);
  for (int i = 0; i < std::ssize(kLetters); ++i) {
    Sprite& letter = add<Sprite>(fmt::format("title/{}.png", i + 1));
    letter.setPosition(kLetters[i] - Vec2{kLettersMiddle, 0});
    letter.line(delay(0.6 + 0.09 * i),
                forever(sequence(jumpBy(0.35, {}, 9), wobble(0.06, 0.08), delay(3.4))));
  }
}

void addClouds(Node& layer) {
  constexpr double kOutOfSight = 100;
  const Screen& screen = layer.screen();
  for (const Cloud& def : kClouds) {
    Sprite& cloud = layer.add<Sprite>(select::pictures::cloud).setScale(def.scale);
    cloud.setPosition({def.start * screen.width, def.y + 0.5 * screen.yOffset});
    cloud.everyFrame([&cloud, speed = def.speed, end = screen.width + kOutOfSight] {
      cloud.setX(cloud.x() > end ? -kOutOfSight : cloud.x() + speed * kTick);
    });
  }
}

}  // namespace nibbleton
