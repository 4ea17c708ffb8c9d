/*
 * Builds the hints that show a child what to do: a finger that swipes or taps, a spreading ring,
 * and a dark screen with one bright hole. The show functions add a node to the parent, place it,
 * start its actions and return it. Endless hints stay until someone removes them; a single swipe
 * and a counted ring remove themselves.
 */
#include "nibbleton/toolkit/guides.h"

#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "names/common.h"

namespace nibbleton {
namespace {

struct RingFrames {
  const char* prefix;
  int count;
  Seconds each;
};

RingFrames framesOf(Ring::Look look) {
  if (look == Ring::Look::circle1) return {"common/circle1/", 6, 0.2};
  return {look == Ring::Look::circle ? "common/circle/" : "common/circle2/", 4, 0.15};
}

}  // namespace

Vec2 uprightInPlaceOf(Vec2 turnedCentre, double degrees) {
  // Keeps the fingertip where the turned picture had it: adds the turned offset of the tip and
  // takes off the upright one. At 0 degrees the centre comes back unchanged.
  return turnedCentre + Affine::rotation(degrees) * kFingertip - kFingertip;
}

Swipe Swipe::dragTo(Vec2 start, Vec2 end) {
  // The swipe places the picture's centre, so the offset of the tip is taken off the start. The
  // way itself needs no such correction.
  return {
      .from = start - kFingertip, .by = end - start, .fadeIn = 0.2, .hold = 0.3, .fadeOut = 0.2, .pause = 1};
}

GuideFinger& GuideFinger::show(Node& parent, const Swipe& swipe) {
  auto& finger = parent.addAt<GuideFinger>(swipe.z, swipe.image);
  finger.setName("guideFinger").setPosition(swipe.from).setRotation(swipe.rotation).setScale(swipe.scale);
  finger.setOpacity(0);
  const Action stroke = sequence(fadeIn(swipe.fadeIn), delay(swipe.wait), moveBy(swipe.time, swipe.by),
                                 delay(swipe.hold), fadeOut(swipe.fadeOut));
  if (swipe.once) {
    finger.line(stroke, removeSelf());
  } else {
    // The finger jumps back after it has faded out, so the return is not seen.
    finger.cycle(stroke, place(swipe.from), delay(swipe.pause));
  }
  return finger;
}

GuideFinger& GuideFinger::show(Node& parent, const Tap& tap) {
  auto& finger = parent.addAt<GuideFinger>(tap.z, pictures::finger3);
  finger.setName("guideFinger").setPosition(tap.at).setScale(tap.scale).setOpacity(0);
  finger.cycle(fadeIn(tap.fade), repeat(2, image("common/finger", 3, 0.2)), fadeOut(tap.fade),
               delay(tap.pause));
  return finger;
}

GuideRing& GuideRing::show(Node& parent, const Ring& ring) {
  const auto [prefix, count, each] = framesOf(ring.look);
  auto& sprite = parent.addAt<GuideRing>(ring.z, std::string(prefix) + "1.png");
  sprite.setName("guideRing").setPosition(ring.at).setScale(ring.scale);
  const Action spread = image(prefix, count, each);
  if (ring.times == Ring::kEndless) {
    sprite.cycle(spread);
  } else {
    // The callback is copied, because the ring is only a reference and may be gone when the last
    // spread ends.
    sprite.line(repeat(ring.times, spread), [&sprite, onEnd = ring.onEnd] {
      sprite.removeFromParent();
      if (onEnd) onEnd();
    });
  }
  return sprite;
}

void Spotlight::onRender() {
  constexpr std::uint8_t kOpacity = 150;
  constexpr double kScale = 0.9;
  constexpr double kFaintFill = 0.02;  // Just under what the picture has inside its rim.
  // Inverted, the clip leaves out the dark layer where the stencil shows, which makes the hole.
  auto& clip = add<ClippingNode>().setInverted(true).setAlphaThreshold(kFaintFill);
  clip.add<ColorLayer>(kBlack.withAlpha(kOpacity));
  // Hole and rim share picture, scale and centre, so that the darkness starts right at the rim.
  hole_ = clip.addStencil<Sprite>(rimPicture_).setScale(kScale);
  rim_ = add<Sprite>(rimPicture_).setScale(kScale).setOpacity(kOpacity);
  // Comes last, since it moves both sprites and needs them to exist.
  aimAt(centre_);
}

void Spotlight::aimAt(Vec2 centre) {
  centre_ = centre;
  hole_->setPosition(centre);
  rim_->setPosition(centre);
}

}  // namespace nibbleton
