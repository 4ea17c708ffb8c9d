/*
 * Lays out four cups with a hidden jelly in each, and ends the step when the jellies have left.
 * The lids and jellies run themselves and come back here for the shared idle guide, for the queue
 * of greetings and to be counted as they go. When the child is idle, the guide's prompt picks a
 * closed cup and shows the swipe on it.
 */
#include "nibbleton/chains/jelly/jellyopen/open_layer.h"

#include "names/jelly.h"
#include "nibbleton/chains/jelly/jellyopen/hopper.h"
#include "nibbleton/chains/jelly/jellyopen/lid.h"
#include "sounds/jelly.h"

namespace nibbleton::jelly {
namespace {

struct Cup {
  Vec2 lid;
  Vec2 finger;
  Vec2 jelly;  ///< Where the jelly is before it drops to the table.
  Side exit;
  int z;  ///< Of the cup and its jelly: the front row lies over the back row.
};

// clang-format off
constexpr std::array kCups{
    Cup{.lid = {335.6, 157.5}, .finger = {384.0, 154.4}, .jelly = {142.6, 243.9},
        .exit = Side::left, .z = 4},
    Cup{.lid = {626.0, 157.5}, .finger = {677.6, 153.0}, .jelly = {818.7, 243.9},
        .exit = Side::right, .z = 3},
    Cup{.lid = {367.7, 330.9}, .finger = {413.9, 330.6}, .jelly = {174.5, 415.0},
        .exit = Side::left, .z = 2},
    Cup{.lid = {658.1, 330.9}, .finger = {707.8, 325.6}, .jelly = {850.5, 415.0},
        .exit = Side::right, .z = 1},
};
// clang-format on

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  for (const auto& [id, cup] : numbered(kCups)) {
    // Added before its lid at the same z, the jelly comes up behind the cup's wall.
    auto& jelly = addAt<Hopper>(cup.z, *this, screen().at(cup.jelly), cup.exit);
    auto& lid = addAt<Lid>(cup.z, *this, jelly, id, screen().at(cup.lid));
    Tools::setNodeName(lid, "jelly{}", id);
    // Ids start at 1, so the cups fall after 0, 0.2, 0.4 and 0.6 s.
    lid.drop(0.2 * (id - 1));
    lids_.emplace_back(lid);
  }
  line(delay(1.0), say(voice::fourJellies));
  guide_.standby();
}

void OpenLayer::showHowToOpen() {
  // Opened cups leave the list for good. The finger's place is therefore looked up by the lid's
  // own id, not by its index in the list.
  std::erase_if(lids_, [](const Ref<Lid>& lid) { return lid->isOpen(); });
  if (lids_.empty()) return;
  Lid& lid = *random().pick(lids_);
  playEffect(fx::lidHint);
  guide_.show(Swipe{.from = uprightInPlaceOf(screen().at(kCups[lid.id() - 1].finger), kGuideTurn),
                    .by = {0, 200},
                    .hold = 0.5,
                    .once = true});
  lid.peek();
}

void OpenLayer::countGone() {
  gone_.count(std::ssize(kCups), [this] { Tools::whiteEnterScene(after<"jellyopen">, *this); });
}

}  // namespace nibbleton::jelly
