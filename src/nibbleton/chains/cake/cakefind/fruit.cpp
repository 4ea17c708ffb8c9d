/*
 * Steps a fruit through four pictures, one per tap, with a sound and mostly juice, and at the
 * fourth calls whatever `conceal` stored. `frameIndex_` starts at 1, so three taps finish the
 * fruit and later ones do nothing.
 */
#include "nibbleton/chains/cake/cakefind/fruit.h"

#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

struct Kind {
  const char* juice;
  std::optional<Vec2> juiceAt;  ///< From the middle; by default two thirds up.
  bool leavesNothing = false;
};

constexpr std::array kKinds{
    Kind{"particle/chiputao.plist"},
    Kind{"particle/chili.plist"},
    Kind{"particle/chichengzi.plist"},
    Kind{"particle/chixiangjiao.plist"},
    Kind{.juice = "particle/chipingguo.plist", .juiceAt = Vec2{0, 20}, .leavesNothing = true},
    Kind{"particle/chicaomei.plist"},
    Kind{.juice = "particle/chixigua.plist", .leavesNothing = true},
    Kind{.juice = "particle/chiyezi.plist", .juiceAt = Vec2{-30, 20}},
};
constexpr int kLastFrame = 4;

}  // namespace

void Fruit::onRender() {
  Prop::onRender();
  showFrame();
  setPosition(screen().at(place().fruit.at));
}

void Fruit::onEnterTransitionFinish() {
  bindPress([this] { changeImage(); }, kOpaquePixels);
}

void Fruit::showFrame() { setImage(fmt::format("cake/find/fruit/{}_{}.png", id_, frameIndex_)); }

void Fruit::changeImage() {
  if (frameIndex_ == kLastFrame) return;
  const bool last = ++frameIndex_ == kLastFrame;
  const Kind& kind = kKinds.at(id_ - 1);
  // The juice is skipped here, as it would be a child of the fruit that has just been hidden.
  if (last && kind.leavesNothing) {
    setVisible(false);
  } else {
    // The middle is at half the height, and a sixth more makes two thirds: 60 + 20 = 80 on a fruit
    // 120 high.
    addParticles(*this, kind.juice, middle() + kind.juiceAt.value_or(Vec2{0, size().height / 6}))
        .setScale(1.2);
    showFrame();
  }
  playEffect(fx::squeeze[frameIndex_]);
  if (last && reveal_) reveal_();
}

}  // namespace nibbleton::cake
