/*
 * Drives the animal toasts with one set of name endings, to which the kind's prefix is added: kind
 * 2 turns an ending into "ts2_" and its text. Once the base has rendered, the look decides whether
 * the face is hidden or repainted from the saved picture, and which bones stay visible.
 */
#include "nibbleton/characters/bread_base.h"

#include <fmt/core.h>

#include "names/bread.h"

namespace nibbleton {

using namespace bread::rig::tsn_guge;
namespace {

std::string numbered(int id, std::string_view name) { return fmt::format("ts{}_{}", id, name); }

}  // namespace

std::string BreadBase::rigOf(int id) { return fmt::format("bone/bread/ts{}_guge", id); }

// The base is built before `id_` is set, so its names come from `def.id` through the free function
// and not from prefixed(). Without a state the move name is empty.
BreadBase::BreadBase(const Def& def)
    : FoodCharacter({rigOf(def.id), def.state ? numbered(def.id, def.state->text) : std::string(), def.atlas},
                    Side::right),
      id_(def.id),
      look_(def.look) {}

void BreadBase::onRender() {
  FoodCharacter::onRender();
  setBonesVisible({bones::yz, bones::xuxian}, false);
  if (look_ == Look::plain) {
    hideAnimalFace();
  } else {
    cahngeFace();
  }
  // A portrait has already been through the painted branch above, so it gets the painting first
  // and then loses the slice.
  if (look_ == Look::portrait) hideBody();
}

void BreadBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::complete && move == prefixed(moves::kx)) animalPlay(moves::hx2);
}

std::string BreadBase::getSaveName() const { return fmt::format("bread{}.png", id_); }

void BreadBase::hideAnimalFace() {
  setBonesVisible({bones::dwl, bones::dwl_wl, bones::dwl_hd, bones::gl, bones::markings}, false);
  setBonesVisible({bones::st, bones::zsaihong, bones::ysaihong}, true);
}

void BreadBase::cahngeFace() { changeBoneWithFile(prefixed(bones::dwl), getSaveName()); }

void BreadBase::hideBody() {
  setBonesVisible({bones::st, bones::wl, bones::zsaihong, bones::ysaihong, bones::dwl_wl}, false);
}

std::string BreadBase::withPrefix(std::string_view name) const { return numbered(id_, name); }

void BreadBase::setBonesVisible(std::initializer_list<BoneEnding> names, bool visible) {
  for (const BoneEnding name : names) bone(prefixed(name)).setVisible(visible);
}

}  // namespace nibbleton
