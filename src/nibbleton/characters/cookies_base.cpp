/*
 * Runs four cookies on three rigs. The cookie's number picks its sounds, while its rig's number
 * builds the names of its moves and bones, so cookie 4 plays cookie 3's moves under skins of its
 * own. Some moves lead on to another when they complete, and that is decided in movementHandler().
 * The ways of walking all end in walk(), which ties the distance to the length of the animation.
 */
#include "nibbleton/characters/cookies_base.h"

#include <fmt/core.h>

#include <array>

#include "names/cookies.h"
#include "sounds/cookies.h"

namespace nibbleton {

using namespace cookies::rig::bgn_guge;
namespace {

namespace round = cookies::rig::bg3_guge;

/// The flower cookie's skins on the round one's bones.
constexpr std::array<std::pair<BoneEnding, SkinName>, 10> kFourthCookiesSkins{{
    {bones::ym, round::skins::bg4_ym},
    {bones::zm, round::skins::bg4_zm},
    {bones::yy, round::skins::bg4_yy},
    {bones::zy, round::skins::bg4_zy},
    {bones::zui, round::skins::bg4_zui},
    {bones::zsh, round::skins::bg4_zsh},
    {bones::ysh, round::skins::bg4_ysh},
    {bones::qst, round::skins::bg4_qst},
    {bones::jx, round::skins::bg4_jx},
    {bones::hst, round::skins::bg4_hst},
}};
constexpr std::array kLaughs{cookies::fx::laughOne, cookies::fx::laughTwo, cookies::fx::laughThree,
                             cookies::fx::laughFour};

}  // namespace

// The limit of 3 is repeated here because id() reads `def_`, which is not yet set while the base
// is being built.
CookiesBase::CookiesBase(Def def)
    : FoodCharacter({.file = fmt::format("bone/cookies/bg{}_guge", std::min(def.no, 3))}, Side::left),
      def_(def) {}

void CookiesBase::onRender() {
  FoodCharacter::onRender();
  animalPlay(def_.state);
  sandwichSwitch(def_.filled);
  // The skins also go on the parts that sandwichSwitch() may just have hidden, so they are right
  // whenever it shows them later.
  if (no() != 4) return;
  for (const auto& [part, skin] : kFourthCookiesSkins) bone(prefixed(part)).setSkin(skin);
}

void CookiesBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event != MoveEvent::complete) return;
  if (move == round::moves::twy1) animalPlay(random().between(1, 2) == 1 ? moves::tw1 : moves::tw2);
  if (move == prefixed(moves::zhaoshou)) animalPlay(moves::huxi);
}

// Uses the rig's number and not the cookie's: for cookie 4 the prefix is "bg3_".
std::string CookiesBase::numbered(std::string_view name) const { return fmt::format("bg{}_{}", id(), name); }

void CookiesBase::animalPlay(MoveEnding state, Callback then, PlayOptions options) {
  play(prefixed(state), std::move(then), options);
}

void CookiesBase::sandwichSwitch(bool filled) {
  for (BoneEnding part : {bones::hst, bones::jx}) bone(prefixed(part)).setVisible(filled);
}

void CookiesBase::debris(bool whole) {
  for (BoneEnding piece : {bones::suipian1, bones::suipian2, bones::suipian3})
    bone(prefixed(piece)).setVisible(whole);
}

void CookiesBase::walk(int cycles, Side side, double offset, MoveEnding state) {
  turnTo(side);
  animalPlay(state);
  // The move lasts as long as the cycles it covers, so the feet keep pace with the ground: 3
  // cycles of 0.8 s with an offset of 100 cover 300 in 2.4 s.
  run(moveBy(cycles * getBoneTime(state), towards(side, cycles * offset)));
}

void CookiesBase::walkOff(int cycles, Side side, double offset, MoveEnding state) {
  walk(std::max(cycles, stepsToLeave(side, offset)), side, offset, state);
}

void CookiesBase::enterFromLeft(Vec2 place, double distance, MoveEnding state) {
  setPosition(place);
  setPosition(offScreen(*this, Side::left, place - Vec2{distance, 0}));
  // The stride is half of the gap that is really left, read after the cookie has been put off
  // screen, so two cycles end at `place`. From -200 to 300 the gap is 500, or 250 a cycle.
  walk(2, Side::right, (place.x - x()) / 2, state);
}

void CookiesBase::walkSound(int cycles) { run(footsteps(cookies::fx::footstep, {{0.2, 0.6, 0.2}}, cycles)); }

void CookiesBase::helloSound() { playEffect(cookies::fx::greeting[no()]); }

void CookiesBase::jumpSound() { playEffect(cookies::fx::jumpCry[no()]); }

// `kLaughs` begins with cookie 1 at index 0, hence the - 1; the other sound tables are indexed by
// the number itself.
void CookiesBase::happySound() { playEffect(anyOf(kLaughs.at(no() - 1))); }

void CookiesBase::sadSound() {
  if (isBrittle()) playEffect(cookies::fx::sad[no()]);
}

void CookiesBase::waSound() {
  if (isBrittle()) playEffect(cookies::fx::wail[no()]);
}

}  // namespace nibbleton
