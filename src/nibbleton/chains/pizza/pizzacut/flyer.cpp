/*
 * Draws a tossed food, tests it against a blade, and bursts it into halves and juice. Visibility
 * is its only record of being whole: slice() hides the food, which stops further cuts while its
 * flight goes on to the landing.
 */
#include "nibbleton/chains/pizza/pizzacut/flyer.h"

#include "nibbleton/chains/pizza/kinds.h"

namespace nibbleton::pizza {
namespace {

constexpr std::array<const char*, kKinds> kSprays{"cuthuotui",   "cutgu",      "cuthongjiao",
                                                  "cutqingjiao", "cutfangqie", "cutxia"};
constexpr double kHitShare = 0.6;
constexpr int kJuiceZ = 10;

std::string pictureOf(int kind, int picture) {
  return fmt::format("pizza/cut/food/{}_{}.png", kind, picture);
}

}  // namespace

Flyer::Flyer(int kind) : Prop(pictureOf(kind, 1)), kind_(kind) {}

bool Flyer::isCutBy(Vec2 point) const {
  // The box is smaller than the picture: a food 100 wide at scale 0.8 is cut within a width of 48,
  // so grazing its edge does not count.
  return isWhole() && Rect::around(worldPosition(), size() * (scale().x * kHitShare)).contains(point);
}

Action Flyer::flight(Seconds time, Vec2 goal, double height) const {
  return together(jumpTo(time, goal, height), rotateTo(time, random().between(-360, 360)));
}

void Flyer::slice() {
  setVisible(false);
  throwHalf(2, -1);
  throwHalf(3, 1);
  splash();
}

void Flyer::throwHalf(int picture, double direction) {
  // One random angle sets both spin and distance: at 100, a half turns by 100 degrees and lands
  // 180 to its side.
  const int angle = random().between(1, 180);
  parent()
      ->addAt<Sprite>(kZ, pictureOf(kind_, picture))
      .setPosition(position())
      .line(together(rotateBy(1, direction * angle),
                     jumpTo(1, {x() + direction * (angle + 80), kGroundY}, 200)),
            removeSelf());
}

void Flyer::splash() {
  // Added to the parent, since a child of the hidden food would not show. It lies below the foods
  // and halves.
  parent()
      ->addAt<Sprite>(kJuiceZ, fmt::format("pizza/cut/juice/{}.png", kind_))
      .setPosition(position())
      .setOpacity(200)
      .setScale(0.1)
      .line(eased(Ease::backOut, scaleTo(0.2, 1)), delay(0.25),
            together(moveBy(3, {0, -double(random().between(50, 100))}), fadeOut(2)), removeSelf());
  addParticles(*parent(), fmt::format("particle/{}.plist", kSprays[kind_ - 1]), position(), kZ);
  for (const char* file : {"particle/cutcolor.plist", "particle/cutstar.plist"})
    addParticles(*parent(), file, position(), kZ + 1);
}

}  // namespace nibbleton::pizza
