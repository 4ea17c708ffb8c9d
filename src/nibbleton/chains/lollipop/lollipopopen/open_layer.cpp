/*
 * Sets up the jar with six lollipops in it and releases them one at a time. A knock on the open
 * jar comes back here as jump(), and the lollipop then calls cheer(), greet() and countGone() as
 * it goes its way. The sixth to go changes the scene; the earlier ones set the idle guide waiting
 * again.
 */
#include "nibbleton/chains/lollipop/lollipopopen/open_layer.h"

#include "names/lollipop.h"
#include "nibbleton/chains/lollipop/lollipopopen/jar.h"
#include "nibbleton/chains/lollipop/lollipopopen/jumper.h"
#include "sounds/lollipop.h"

namespace nibbleton::lollipop {

using namespace rig::bbt_dh;
namespace {

struct Slot {
  Vec2 position;
  double rotation;
};

// Where the lollipops lie once the jar stands on the table. The topmost, which jumps first, comes last.
constexpr std::array kSlots{Slot{{553.8, 136.5}, 10},  Slot{{495.0, 154.6}, -130}, Slot{{401.2, 175.4}, 10},
                            Slot{{478.7, 126.1}, 110}, Slot{{465.8, 96.8}, -60},   Slot{{486.6, 242.4}, 110}};

constexpr Vec2 kJar{480, 81};
constexpr Vec2 kTapOnLid{480, 340}, kTapOnJar{480, 190};

}  // namespace

void OpenLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  jar_ = addAt<Jar>(220, *this);
  jar_->setPosition(screen().at(kJar));
  Tools::setNodeName(*jar_, "box");
  // Has to come between placing the jar and enter(): the slots are turned into the jar's own
  // coordinates while it stands at rest, and enter() lifts it by 720.
  fillJar();
  jar_->enter();
  line(delay(1), say(voice::openTheJar));
}

void OpenLayer::fillJar() {
  std::vector ids{1, 2, 3, 4, 5, 6};
  for (const Slot& slot : kSlots) {
    auto& lollipop = jar_->addAt<Jumper>(-5, *this, Tools::drawFrom(random(), ids));
    lollipop.setPosition(jar_->toLocal(screen().at(slot.position))).setRotation(slot.rotation);
    waiting_.emplace_back(lollipop);
  }
  // Leaves out the last entry, the topmost lollipop, so that it jumps first. The other five follow
  // in random order.
  std::span later(waiting_.begin(), waiting_.end() - 1);
  random().shuffle(later);
}

void OpenLayer::showWhereToTap() {
  if (!waiting_.empty())
    guide_.show(Tap{.at = screen().at(jar_->isOpen() ? kTapOnJar : kTapOnLid) - kFingertip});
}

void OpenLayer::jump() {
  // Knocks on an empty jar end here.
  if (waiting_.empty()) return;
  waiting_.back()->jump();
  waiting_.pop_back();
}

void OpenLayer::cheer() { cheer_.start(anyOf(fx::cheer)); }

void OpenLayer::greet(const OneAtATime::Act& act, Callback then) {
  // The laugh stops before done() ends the turn, so it cannot cut off the laugh of a greeting that
  // follows.
  hellos_.take(
      [this, act](Callback done) {
        laugh_.restart(anyOf(fx::laugh));
        act([this, done = std::move(done)] {
          laugh_.stop();
          done();
        });
      },
      std::move(then));
}

void OpenLayer::countGone() {
  gone_.count(
      std::ssize(kSlots), [this] { Tools::whiteEnterScene(after<"lollipopopen">, *this); },
      [this] { guide_.standby(); });
}

}  // namespace nibbleton::lollipop
