/*
 * Offers four tops in shuffled rows and seats one only on the cookie of its own number. loadTop
 * gives each biscuit a drag, whose drop goes to collision, and a match goes on to success. `open_`
 * shrinks with each match, which steers the hints and tells when the pair is complete. `tops_` and
 * `homes_` are indexed by biscuit number less one, not by row.
 */
#include "nibbleton/chains/cookies/cookiessandwich/tops.h"

#include "names/cookies.h"
#include "nibbleton/chains/cookies/cookiessandwich/sandwich.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {
namespace {

constexpr Vec2 kBar{875.9, 259.4};
constexpr Vec2 kTopRow{880, 410}, kRowStep{0, -100};
// The first top gets its drag at 0.5 + 0.25 * 0 + 0.4 = 0.9, which is when the hints may start.
// The last, in row 3, gets it at 1.65, before onShown runs.
constexpr Seconds kFirstReadyAt = 0.9, kAllShownAt = 2.15;

// The pictures are twice their size in the bar, to stay sharp on the cookie.
constexpr double kInBar = 0.5, kOnCookie = 3 * kInBar, kPeak = 3.4 * kInBar;

constexpr std::array<Vec2, 2> kSlots{{{243.4, 225.3}, {579.2, 230.3}}};
// A fitting top is caught from a little farther off than a wrong one is refused. Beyond these
// distances collision leaves the drop to the drag itself.
constexpr double kReach = 120, kRefuseReach = 100;

}  // namespace

void Tops::onRender() {
  Prop::onRender();
  open_.assign(definition_.pair.begin(), definition_.pair.end());
  ui_ = add<SlidingTray>(SlidingTray::Definition{.image = pictures::ui, .rest = screen().at(kBar)});
  std::vector numbers{1, 2, 3, 4};
  random().shuffle(numbers);
  for (int row = 0; const int no : numbers) loadTop(no, row++);
  plan(kFirstReadyAt, [this] { guide_.standby(); });
  plan(kAllShownAt, definition_.onShown);
}

void Tops::loadTop(int no, int row) {
  auto& biscuit = addAt<Sprite>(20, fmt::format("cookies/cookiessandwich/sandwich1/{}.png", no));
  // Kept so that out() can put a spare back in its row. Row 2, for example, lies at a height of
  // 410 - 2 * 100 = 210.
  homes_.at(no - 1) = screen().at(kTopRow + kRowStep * row);
  tops_.at(no - 1) = biscuit.setPosition(homes_.at(no - 1)).setScale(0);
  Tools::setNodeName(biscuit, "debris{}", row + 1);

  const Drag::Definition drag{.area = {.rectFactor = {2, 1}},
                              .guide = &guide_,
                              .heldScale = kOnCookie,
                              .heldZ = 30,
                              .bounds = Rect{0, 0, screen().width, screen().height - 120},
                              .homeScale = kInBar,
                              .onDrop = [this, no](Drag& dropped) { collision(no, dropped); }};
  biscuit.line(delay(0.5 + 0.25 * row),
               together(popIn(kInBar), sequence(delay(0.4), [&biscuit, drag] { biscuit.add<Drag>(drag); })));
}

void Tops::collision(int no, Drag& drag) {
  const auto away = [&](int slot) { return distance(screen().at(kSlots[slot]), drag.item().position()); };
  // Just the nearer cookie is judged, and a tie goes to the left one.
  const int slot = away(0) <= away(1) ? 0 : 1;
  Sandwich& cookie = *definition_.pair[slot];
  if (cookie.no() == no && away(slot) < kReach) {
    drag.settle();
    success(cookie);
  } else if (away(slot) < kRefuseReach) {
    drag.refuse();
  }
}

void Tops::success(Sandwich& cookie) {
  // The cookie leaves the list before its top has landed, so no later hint picks it and the test
  // below already sees the new count.
  Tools::removeTableValue(open_, cookie);
  Sprite& biscuit = top(cookie.no());
  const Action seat =
      sequence(snapTo(cookie.position(), kPeak, kOnCookie), effect(fx::fits),
               weakly(cookie, weakly(biscuit, [this, &cookie, &biscuit] {
                        cookie.squeeze();
                        biscuit.setZ(25);
                        addParticles(*this, "particle/great.plist", cookie.position(), 1000);
                        cookie.faceFront(weakly(biscuit, [&biscuit] { biscuit.setVisible(false); }));
                      })));
  if (open_.empty()) {
    out();
    // onClosed turns the cookies round, so both tops are hidden first, even if a faceFront has yet
    // to finish.
    biscuit.line(seat, delay(0.8), [this] {
      for (const Ref<Sandwich>& closed : definition_.pair) top(closed->no()).setVisible(false);
      definition_.onClosed();
      line(delay(1), removeSelf());
    });
  } else {
    biscuit.line(seat, [this] { guide_.standby(); });
  }
}

// A spare top goes with the bar from its own row, even if another finger has it.
void Tops::out() {
  guide_.stopStandby();
  std::vector<Ref<Sprite>> spares;
  // The count starts at 1, so `no` is the biscuit's own number.
  for (const auto& [no, biscuit] : numbered(tops_)) {
    if (no == definition_.pair[0]->no() || no == definition_.pair[1]->no()) continue;
    // The drag was added to the biscuit and goes with its children. Actions stop before the reset,
    // or a running one could move or resize the biscuit again.
    biscuit->removeChildren();
    biscuit->stopAllActions();
    spares.emplace_back(biscuit->setPosition(homes_.at(no - 1)).setScale(kInBar).setRotation(0));
  }
  ui_->outWith(spares);
}

void Tops::standbyAction() {
  // Picks among the open cookies, so a hint never points at a spare top.
  if (!open_.empty()) guide_.pulse(top(random().pick(open_)->no()), {.factor = 1.5});
}

}  // namespace nibbleton::cookies
