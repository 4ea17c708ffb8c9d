/*
 * Lets the child drag three pieces from the tray into the gaps of a cookie. `loadPiece` sets up a
 * loose piece and its outline, and a drop goes to `collision`, which compares it with the gaps
 * still open. A piece that fits leaves `missing_` at once but enters `filled_` only when its snap
 * has ended and `success` runs. The third `success` sends the tray out and calls `onSolved`.
 */
#include "nibbleton/chains/cookies/cookiesrepair/puzzle.h"

#include "names/cookies.h"
#include "sounds/cookies.h"

namespace nibbleton::cookies {
namespace {

struct Gap {
  Vec2 at;  ///< repair.svg centres the piece's pictures on this point.
  // Scale of the tray picture while held and once snapped into the gap; on the tray it is 1.
  double heldScale;
  Vec2 sparkle;
};

constexpr int kPieces = 3;
// By cookie and piece.
constexpr std::array<std::array<Gap, kPieces>, 2> kGaps{{
    {{{{253.1, 301.0}, 1.3, {260, 310}},
      {{389.4, 323.6}, 1.65, {380, 360}},
      {{550.8, 319.1}, 1.3, {560, 340}}}},
    {{{{247.1, 294.0}, 1.3, {250, 310}},
      {{405.8, 324.5}, 2.3, {410, 370}},
      {{545.3, 314.3}, 1.25, {560, 340}}}},
}};
constexpr double kReach = 100;

constexpr Vec2 kBar{875.2, 257.7};
constexpr Vec2 kTopRow{879, 400}, kRowStep{0, -140};
// Piece 1 lies in the middle row at y = 400 - 140 = 260, piece 2 at the top at 400, piece 3 at the
// bottom at 120.
constexpr std::array kRowOfPiece{1, 0, 2};
// The last row starts to pop in at 0.5 + 0.25 * 2 = 1 s and can be dragged from 1.5 s, so the
// guide never points at a piece that cannot move yet.
constexpr Seconds kAllPoppedAt = 1.9;

// Both numbers count from one; `at` throws if either is out of range.
const Gap& gapOf(int id, int k) { return kGaps.at(id - 1).at(k - 1); }

template <class... Numbers>
std::string picture(fmt::format_string<Numbers...> name, Numbers&&... numbers) {
  return "cookies/cookiesrepair/" + fmt::format(name, std::forward<Numbers>(numbers)...) + ".png";
}

}  // namespace

void Puzzle::onRender() {
  Prop::onRender();
  placed_ = addAt<Node>(40);
  ui_ = addAt<SlidingTray>(55, SlidingTray::Definition{.image = pictures::ui, .rest = screen().at(kBar)});
  for (int k = 1; k <= kPieces; ++k) loadPiece(k);
  plan(kAllPoppedAt, [this] { guide_.standby(); });
}

void Puzzle::loadPiece(int k) {
  const int id = definition_.id, row = kRowOfPiece.at(k - 1);
  const Gap& gap = gapOf(id, k);
  auto& outline = add<Sprite>(picture("debris/debris1{}{}", id, k)).setPosition(screen().at(gap.at));
  // The tray pictures are numbered through both cookies: 1 to 3 belong to cookie 1, 4 to 6 to
  // cookie 2.
  auto& loose = addAt<Sprite>(60, picture("uidebris/debris{}", k + kPieces * (id - 1)));
  loose.setPosition(screen().at(kTopRow + kRowStep * row)).setScale(0);
  Tools::setNodeName(loose, "pen{}_{}", row + 1, id);
  missing_.push_back({k, loose, outline});

  const Drag::Definition drag{.area = {.rectFactor = {2, 1.1}},
                              .guide = &guide_,
                              .heldScale = gap.heldScale,
                              .heldZ = 80,
                              .bounds = Rect{0, 0, screen().width, screen().height - 120},
                              .homeScale = 1,
                              .onDrop = [this, k](Drag& dropped) { collision(k, dropped); }};
  loose.line(delay(0.5 + 0.25 * row),
             together(popIn(), sequence(delay(0.5), [&loose, drag] { loose.add<Drag>(drag); })));
}

void Puzzle::collision(int k, Drag& drag) {
  const auto away = [&](const Piece& piece) {
    return distance(piece.outline->position(), drag.item().position());
  };
  const auto nearest = std::ranges::min_element(missing_, {}, away);
  // A drop 100 or more from the nearest open gap is no attempt, so `refuse` is kept for a piece
  // let go at a wrong gap.
  if (away(*nearest) >= kReach) return;
  if (nearest->k != k) return drag.refuse();
  drag.settle();
  // Copied before the erase, which makes `nearest` invalid; the actions below still need the piece
  // after that.
  const Piece piece = *nearest;
  missing_.erase(nearest);
  const double scale = gapOf(definition_.id, k).heldScale;
  // `success` puts the placed picture in before `removeSelf` takes the loose one away, so the gap
  // does not flash empty.
  piece.loose->line(
      snapTo(piece.outline->position(), scale + 0.4, scale), [this, piece] { success(piece); }, removeSelf());
}

void Puzzle::success(const Piece& piece) {
  playEffect(fx::fits);
  placed_->add<Sprite>(picture("debris/debris{}{}", definition_.id, piece.k))
      .setPosition(piece.outline->position());
  piece.outline.remove();
  addParticles(*this, "particle/cherry.plist", screen().at(gapOf(definition_.id, piece.k).sparkle), 10000);
  // This call adds the piece to `filled_`, so it has to come before the test below. `missing_`
  // would not do for that test: it can be empty while another piece is still snapping.
  smallCrackShow(piece.k);
  if (std::ssize(filled_) < kPieces) return guide_.standby();
  guide_.stopStandby();
  ui_->out();
  definition_.onSolved();
}

// Crack 2k - 1 runs under piece k; the even ones show once the pieces on both sides are in.
void Puzzle::smallCrackShow(int k) {
  // With the order 1, 3, 2, piece 1 shows crack 1 and piece 3 shows crack 5, as they are not
  // neighbours. Piece 2 then shows crack 3, and also 2 + 1 - 1 = 2 and 2 + 3 - 1 = 4.
  std::vector segments{2 * k - 1};
  for (const int other : filled_) {
    if (std::abs(other - k) == 1) segments.push_back(k + other - 1);
  }
  filled_.push_back(k);
  for (const int segment : segments) {
    placed_->addAt<Sprite>(1, picture("crack{}/crack{}", definition_.id, segment))
        .setName(fmt::format("crack{}", segment))
        .setPosition(definition_.cracksAt)
        .setScale(definition_.cracksScale);
  }
}

void Puzzle::standbyAction() {
  if (!missing_.empty()) guide_.pulse(*random().pick(missing_).loose, {.factor = 1.5});
}

}  // namespace nibbleton::cookies
