/*
 * Drops a tomato onto a board, has it cut six times from right to left, and lets the seven slices
 * be dragged to a waiter's plate. The tomato's entrance ends by swapping the whole fruit for
 * standing pieces and loading the first cut line. A finished line calls cutFinish, which lays the
 * rightmost piece down and loads the next line, until right() moves the board aside and brings the
 * waiter in. cutNum_ counts cuts from 1 and picks the row for the line and the slice, while
 * putDownNum_ counts servings and picks the slot on the plate.
 */
#include "nibbleton/chains/hamburg/hamburgcut/cut_layer.h"

#include "names/hamburg.h"
#include "nibbleton/chains/hamburg/spring.h"
#include "sounds/hamburg.h"

namespace nibbleton::hamburg {
namespace {

struct Piece {
  Vec2 position;
  int z;
};
// Listed from left to right, which loadPieces keeps and tipOver relies on. The z values rise to
// the middle piece, so it overlaps its neighbours on both sides.
constexpr std::array<Piece, 7> kPieces{{{{367.4, 238.0}, 1},
                                        {{388.9, 249.1}, 2},
                                        {{456.2, 235.8}, 3},
                                        {{484.4, 249.3}, 4},
                                        {{555.8, 248.6}, 3},
                                        {{616.2, 249.3}, 2},
                                        {{633.2, 253.2}, 1}}};

struct Slice {
  int picture;
  Vec2 position;
  double plateScale;
};
// Listed in cutting order, so the first row is the rightmost slice. There is one row more than in
// kCuts, because the last cut leaves two pieces to lay down.
constexpr std::array<Slice, 7> kSlices{{{1, {730.5, 266.3}, 0.4},
                                        {2, {690.2, 240.2}, 0.45},
                                        {3, {638.3, 253.9}, 0.5},
                                        {3, {601.9, 234.4}, 0.5},
                                        {3, {553.1, 222.7}, 0.5},
                                        {2, {501.7, 209.6}, 0.45},
                                        {1, {314.6, 213.1}, 0.4}}};

struct Cut {
  Vec2 bar;
  double dotY;
  double guideX;
};
// Also in cutting order: the bar's x falls from 619.2 to 372.6.
constexpr std::array<Cut, 6> kCuts{{{{619.2, 236.5}, 393.8, 638.2},
                                    {{586.4, 248.5}, 411.8, 606.4},
                                    {{541.3, 248.3}, 410.8, 561.3},
                                    {{479.9, 239.7}, 403.8, 499.9},
                                    {{428.0, 232.2}, 403.8, 448.0},
                                    {{372.6, 212.2}, 383.8, 392.6}}};

// Filled in the order of serving, whichever slice is brought.
constexpr std::array<Vec2, 7> kPlateSlots{
    {{68.9, 64.1}, {124.6, 76.6}, {164.5, 70.4}, {104.7, 57.5}, {99.5, 73.5}, {149.5, 83.8}, {122.8, 65.7}}};

constexpr Vec2 kBoard{490, 228.4}, kBoardRise{0, 370}, kShift{110, 0};
constexpr Vec2 kTomato{501.4, 249.1}, kTomatoFall{0, -500};
/// The fruit without its stalk is an ellipse.
constexpr double kFruitY = 239.1, kFruitHalfWidth = 158;
constexpr Vec2 kHamburg{142.3, 249.6};
constexpr double kServingReach = 180;
constexpr double kHeadroom = 140;

}  // namespace

void CutLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::bg);
  wood_ = add<Sprite>(pictures::board).setPosition(screen().at(kBoard) - kBoardRise).setScale(0.9);
  wood_->line(effect(fx::board), springBy(0.8, kBoardRise, 0.9));

  auto& tomato = add<Sprite>(pictures::tomato).setPosition(screen().at(kTomato));
  // The spring below covers the distance from this start to the resting place, so the tomato lands
  // on kTomato wherever offScreen puts it.
  const Vec2 start = offScreen(tomato, Side::top, tomato.position() - kTomatoFall);
  tomato.setPosition(start).line(
      effect(fx::dropIn), springBy(1, screen().at(kTomato) - start, 0.9), say(voice::sliceTomato),
      [this] {
        // The pieces are added before removeSelf takes the whole tomato away, so the board is not
        // left empty in between.
        loadPieces();
        loadCutLine();
      },
      removeSelf());
}

void CutLayer::loadPieces() {
  for (const auto& [no, piece] : numbered(kPieces)) {
    curTomato_.emplace_back(addAt<Sprite>(piece.z, fmt::format("hamburg/cut/{}.png", no))
                                .setPosition(screen().at(piece.position)));
  }
  face_ = addAt<Sprite>(8, pictures::cut_face).setVisible(false);
}

void CutLayer::loadCutLine() {
  const Cut& cut = kCuts[cutNum_ - 1];
  addAt<CutLine>(30, CutLine::Definition{.start = screen().at({cut.bar.x, cut.dotY}),
                                         .centre = screen().at(cut.bar),
                                         .dotImage = pictures::dot1,
                                         .dotName = fmt::format("contral{}", cutNum_),
                                         .sound = fx::slicing,
                                         .groove = {255, 228, 214, 230},
                                         .guideStart = screen().at({cut.guideX, cut.dotY}),
                                         .guideReturns = false,
                                         .cutFinish = [this] { cutFinish(); }});
}

void CutLayer::cutFinish() {
  // Read before cutNum_ goes up, since the juice and the cut face belong to the cut just made.
  const double x = kCuts[cutNum_ - 1].bar.x;
  playEffect(fx::sliceFalls);
  addParticles(*this, "particle/juice.plist", screen().at({x, kFruitY}), 20);
  tipOver(cutNum_);
  if (++cutNum_ <= std::ssize(kCuts)) {
    showCutFace(x);
    plan(0.1, [this] { loadCutLine(); });
  } else {
    face_.remove();
    // After the sixth cut cutNum_ is 7, past the end of kCuts but still a row of kSlices, so the
    // one piece left is laid down without a line of its own.
    tipOver(cutNum_);
    plan(0.3, [this] { right(); });
  }
}

void CutLayer::showCutFace(double x) {
  // The height of an ellipse at x, as a share of its full height. The first cut at 619.2 is 117.8
  // right of the centre, 0.75 of the half width, which gives a scale of about 0.67; the fourth, at
  // 479.9, gives about 0.99. A cut further than kFruitHalfWidth from the centre would make the
  // root's argument negative.
  const double offCentre = (x - kTomato.x) / kFruitHalfWidth;
  face_->setVisible(true)
      .setPosition(screen().at({x, kFruitY}))
      .setScale(std::sqrt(1 - offCentre * offCentre));
}

// The rightmost standing piece becomes a lying slice.
void CutLayer::tipOver(int no) {
  const Slice& layout = kSlices[no - 1];
  auto& slice = addAt<Sprite>(no, fmt::format("hamburg/cut/0{}.png", layout.picture));
  Tools::setNodeName(slice, "tomato{}", no);
  // Starts narrow and tall at the standing piece's x, then widens as it moves, so the piece seems
  // to turn over. The x has to be read before the piece is removed below.
  slice.setPosition({curTomato_.back()->x(), kFruitY}).setScale({0.3, 1.6});
  slice.run(together(moveTo(0.15, screen().at(layout.position)), scaleTo(0.15, 1)));
  fallen_.emplace_back(slice);
  curTomato_.back().remove();
  curTomato_.pop_back();
}

void CutLayer::right() {
  for (const Ref<Sprite>& slice : fallen_) slice->run(springBy(0.8, kShift));
  // The board's spring lasts 1 second and the slices' 0.8, so the slices lie still before they can
  // be dragged. fallen_ is in cutting order and therefore matches kSlices row by row.
  wood_->line(springBy(1, kShift), [this] {
    for (const auto& [no, slice] : numbered(fallen_)) setTouch(*slice, kSlices[no - 1].plateScale);
  });
  hamburg_ = add<Waiter>(
      Waiter::Definition{.id = 2, .stop = screen().at(kHamburg), .way = 400, .laugh = fx::walkLaugh[1]});
  hamburg_->walkIn();
}

void CutLayer::setTouch(Sprite& slice, double plateScale) {
  slice.add<Drag>(Drag::Definition{
      .sound = fx::pick,
      .heldZ = 60,
      .bounds = Rect{0, 0, screen().width, screen().height - kHeadroom},
      .onMove =
          [this, &slice, plateScale](Drag& drag) {
            // Slices can be picked up while the hamburger is still walking in, so nearness alone
            // is not enough: the plate must also be at rest.
            if (!hamburg_->isReady() || distance(slice.position(), hamburg_->position()) >= kServingReach)
              return;
            drag.settle();
            serve(slice, plateScale);
          },
  });
}

void CutLayer::serve(Sprite& slice, double plateScale) {
  // Taken when the flight starts, so two slices in the air at once get different slots.
  const int id = ++putDownNum_;
  playEffect(fx::serve);
  slice.line(
      together(jumpTo(0.4, hamburg_->plate().toWorld(kPlateSlots[id - 1]), 100), scaleTo(0.4, 0.3),
               rotateBy(0.4, 180)),
      [this, id, plateScale] { showTomatoWithId(id, plateScale); }, removeSelf());
}

void CutLayer::showTomatoWithId(int id, double plateScale) {
  // The slice that flew is replaced by a child of the plate, which then moves with the hamburger
  // as it leaves.
  auto& slot = hamburg_->plate().add<Sprite>(pictures::cut_00).setPosition(kPlateSlots[id - 1]);
  slot.setScale(plateScale)
      .line(scaleTo(0.1, {0.575, 0.425}), scaleTo(0.1, {0.425, 0.575}), scaleTo(0.1, {0.525, 0.475}),
            scaleTo(0.1, 0.5));
  // Flights all last 0.4 seconds, so the slice with the highest id is also the last to land, and
  // the hamburger leaves with a full plate.
  if (id < std::ssize(kPlateSlots)) return;
  plan(0.6,
       [this] { hamburg_->walkOut(0.8, [this] { Tools::whiteEnterScene(after<"hamburgcut">, *this); }); });
}

}  // namespace nibbleton::hamburg
