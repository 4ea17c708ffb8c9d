/*
 * Plays the cutting step from the loaf's entrance to the change of scene. The loaf walks in and is
 * swapped for six still pictures. Then a loop runs: a finished cut trades one picture for a living
 * slice, and the end of that slice's turning move brings the next cut line. Cuts and pieces both
 * count from 1 and go from right to left, so cut 2 frees piece 2. The slices all leave through
 * sendOff, which counts them and ends the step.
 */
#include "nibbleton/chains/bread/breadcut/cut_layer.h"

#include "names/bread.h"
#include "nibbleton/chains/bread/breadcut/cut_slice.h"
#include "nibbleton/chains/bread/loaf.h"

namespace nibbleton::bread {

using namespace rig::ts_guge;
namespace {

constexpr Vec2 kLoaf{412.7, 237.8};
/// From the screen's left edge.
constexpr double kLoafStartX = -87.3;
/// The bottom centre of the canvas that all pictures of the cut loaf share.
constexpr Vec2 kPieces{412.7, 65};

struct Cut {
  Vec2 bar;
  Vec2 finger;
};

constexpr double kDotY = 413.8;
constexpr Color kCrumb = Color::hex(0xfff8e1);
constexpr std::array kCuts{
    Cut{.bar = {554.8, 246.5}, .finger = {576.0, 348.1}},
    Cut{.bar = {496.1, 250.5}, .finger = {516.2, 350.3}},
    Cut{.bar = {437.1, 251.3}, .finger = {457.0, 351.3}},
    Cut{.bar = {377.9, 249.7}, .finger = {397.7, 348.1}},
    Cut{.bar = {319.1, 242.2}, .finger = {339.1, 345.7}},
};

/// How each piece comes alive, from right to left.
struct Piece {
  Vec2 position;
  SkinName crust;
  // The default is the 1.1 at which addOnBoard shows the still pieces. The first slice alone
  // starts smaller.
  double scale = 1.1;
};

constexpr std::array kSlices{
    Piece{{626.8, 225.9}, skins::ts_cm, 1.05}, Piece{{517.1, 231.4}, skins::ts_th1},
    Piece{{459.1, 233.6}, skins::ts_th2},      Piece{{399.1, 234.7}, skins::ts_th3},
    Piece{{338.4, 230.6}, skins::ts_th4},      Piece{{202.6, 225.3}, skins::ts_th5},
};

constexpr int kLastCut = kCuts.size(), kLastPiece = kSlices.size();
constexpr Seconds kVoiceLasts = 1.4;
// Living slices go over the still pieces, and the cut line over both.
constexpr int kLoafZ = 5, kPieceZ = 10, kSliceZ = 25, kCutZ = 30;

}  // namespace

void CutLayer::onRender() {
  StepLayer::onRender();
  add<Backdrop>(pictures::cut_bg);
  loadBread();
}

void CutLayer::loadBread() {
  auto& loaf = addAt<Loaf>(kLoafZ, rig::miaobao_guge::moves::mb_zoulu);
  loaf.setPosition({kLoafStartX, kLoaf.y});
  walkingVoice();
  loaf.walkIn(screen().at(kLoaf), [this, &loaf] {
    loaf.removeFromParent();
    breadSlice();
  });
}

void CutLayer::breadSlice() {
  for (int piece = 1; piece <= kLastPiece; ++piece)
    slice_.emplace_back(addOnBoard(fmt::format("bread/cut/{}.png", piece)));
  loadCutLine(1);
}

Sprite& CutLayer::addOnBoard(const std::string& image) {
  return addAt<Sprite>(kPieceZ, image).setAnchor({0.5, 0}).setPosition(screen().at(kPieces)).setScale(1.1);
}

void CutLayer::loadCutLine(int cut) {
  // Cut 1 reads entry 0. Its line starts at {554.8, 413.8}, the common dot height straight above
  // the bar's centre.
  const auto [bar, finger] = kCuts.at(cut - 1);
  addAt<CutLine>(kCutZ, CutLine::Definition{.start = screen().at({bar.x, kDotY}),
                                            .centre = screen().at(bar),
                                            .dotName = fmt::format("contral{}", cut),
                                            .sound = fx::saw,
                                            .groove = kCrumb,
                                            .guideStart = screen().at(finger),
                                            .cutFinish = [this, cut] { cutFinish(cut); }});
}

void CutLayer::cutFinish(int cut) {
  playEffect(fx::sliceOff);
  // This must come before inside_ is set, because loadSmallBread removes the inside picture of the
  // cut before. The other way round, the new picture would go at once.
  loadSmallBread(cut).jumpAside();
  inside_ = addOnBoard(fmt::format("bread/cut/inside{}.png", cut));
}

CutSlice& CutLayer::loadSmallBread(int piece) {
  slice_.at(piece - 1).remove();
  inside_.remove();
  const auto [position, crust, scale] = kSlices.at(piece - 1);
  auto& slice = addAt<CutSlice>(kSliceZ);
  slice.setPosition(screen().at(position)).setScale(scale);
  slice.bone(bones::ts_cm).setSkin(crust);
  slice.play(moves::ts_zm, [this, &slice, piece] { afterTurning(slice, piece); });
  return slice;
}

// The last two slices stay to wave, and the very last needs no cut.
void CutLayer::afterTurning(CutSlice& slice, int piece) {
  // Pieces 1 to 4 bring the next cut and leave. Piece 5 has no cut after it, so 0.3 seconds into
  // its wave it frees piece 6, which comes through here too and frees nothing more.
  if (piece < kLastCut) {
    loadCutLine(piece + 1);
    return sendOff(slice);
  }
  playEffect(fx::greet);
  slice.play(moves::ts_dzh, [this, &slice] { sendOff(slice); });
  if (piece == kLastCut) plan(0.3, [this] { loadSmallBread(kLastPiece); });
}

void CutLayer::walkingVoice() {
  const SoundHandle voice = playEffect(laughs_.next(random()));
  // Stopped by its own handle, so a laugh that began later plays on.
  plan(kVoiceLasts, [this, voice] { stopSound(voice); });
}

void CutLayer::sendOff(CutSlice& slice) {
  walkingVoice();
  slice.walk();
  // Slices are counted as they set off. A walk takes 1.5 seconds, so the 0.7 seconds after the
  // sixth run out while that slice is still on its way.
  gone_.count(kLastPiece,
              [this] { plan(0.7, [this] { Tools::whiteEnterScene(after<"breadcut">, *this); }); });
}

}  // namespace nibbleton::bread
