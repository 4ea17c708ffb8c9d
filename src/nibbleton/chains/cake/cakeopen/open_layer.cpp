/*
 * Nests the cake and the lid in the gift box, so that both fall with it, and drops it. From there
 * the lid and the cake carry the scene on by themselves.
 */
#include "nibbleton/chains/cake/cakeopen/open_layer.h"

#include "names/cake.h"
#include "nibbleton/chains/cake/cakeopen/gift_box.h"
#include "nibbleton/chains/cake/cakeopen/lid.h"
#include "nibbleton/chains/cake/cakeopen/peeker.h"
#include "sounds/cake.h"

namespace nibbleton::cake {
namespace {

constexpr Vec2 kBox{480, 35}, kFinger{490, 140};
// Within the box: the cake sits behind the front, the lid before it.
constexpr int kBoxZ = 20, kCakeZ = -5, kLidZ = 1;

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  Tools::setNodeName(add<Backdrop>(pictures::bg), "bg");
  auto& box = addAt<GiftBox>(kBoxZ, screen().at(kBox));
  auto& cake = box.addAt<Peeker>(kCakeZ, *this, box);
  const Ref<Lid> lid = box.addAt<Lid>(kLidZ, *this, box, cake);
  Tools::setNodeName(box, "giftBox");
  Tools::setNodeName(cake, "cake");
  Tools::setNodeName(*lid, "lid");
  box.drop([this, lid] {
    // The lid can be pulled during the fall, so it may be off or gone by now.
    if (lid && lid->isOnBox()) guide_.standby();
    playVoice(voice::guessWhat);
  });
}

void OpenLayer::showHowToOpen() {
  guide_.show(Swipe{.from = screen().at(kFinger), .by = {0, 150}, .fadeIn = 0.5, .fadeOut = 0.2, .pause = 2});
}

}  // namespace nibbleton::cake
