/*
 * Runs a hint off one timer on the owner. `standby` arms it through `promptAfter`; when it fires,
 * a touch on the owner or its descendants puts the prompt off by a full `wait`, otherwise the
 * prompt runs and typically calls `show` or `pulse`. `stopStandby` ends the timer and clears what
 * those calls left behind.
 */
#include "nibbleton/toolkit/idle_guide.h"

#include "nibbleton/toolkit/motions.h"
#include "nibbleton/toolkit/tools.h"

namespace nibbleton {
namespace {

bool isTouched(const Node& node) {
  return node.isHeld() ||
         std::ranges::any_of(node.children(), [](const auto& child) { return isTouched(*child); });
}

}  // namespace

void IdleGuide::standby() {
  if (!isWaiting()) promptAfter(definition_.wait);
}

void IdleGuide::promptAfter(Seconds wait) {
  timer_ = owner_.every(wait, [this] {
    timer_.stop();
    if (isTouched(owner_)) return promptAfter(definition_.wait);
    // Rearmed before the prompt runs, so a prompt that calls `stopStandby` also cancels the
    // repeat.
    if (definition_.again) promptAfter(*definition_.again);
    definition_.prompt();
  });
}

void IdleGuide::stopStandby() {
  timer_.stop();
  finger_.remove();
  ring_.remove();
  stopPulse();
}

GuideFinger& IdleGuide::show(const Swipe& swipe) {
  finger_.remove();
  return *(finger_ = GuideFinger::show(owner_, swipe));
}

GuideFinger& IdleGuide::show(const Tap& tap) {
  finger_.remove();
  return *(finger_ = GuideFinger::show(owner_, tap));
}

GuideRing& IdleGuide::show(const Ring& ring) {
  ring_.remove();
  return *(ring_ = GuideRing::show(owner_, ring));
}

void IdleGuide::pulse(Node& item, Pulse how) {
  // Must come before the scale is read: an item caught mid-pulse at 1.1 would otherwise take 1.1
  // as its rest.
  stopPulse();
  pulsed_ = item;
  restScale_ = item.scale();
  pulse_ = item.run(nibbleton::pulse(how.factor));
  if (!how.silent) pulseSound_.start(fx::pulse);
}

void IdleGuide::pulseAnother(std::vector<Ref<Node>> items, Pulse how) {
  std::erase_if(items, [](const Ref<Node>& item) { return !item; });
  if (const auto item = Tools::getItemForTableExcept(owner_.random(), items, {pulsed_})) pulse(**item, how);
}

void IdleGuide::stopPulse() {
  pulseSound_.stop();
  if (!pulse_.running()) return;
  pulse_.stop();
  pulsed_->setScale(restScale_);
}

}  // namespace nibbleton
