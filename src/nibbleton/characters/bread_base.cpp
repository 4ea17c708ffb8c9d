#include "nibbleton/characters/bread_base.h"

#include <fmt/core.h>

namespace nibbleton {
namespace {

std::string withPrefix(int id, std::string_view name) { return fmt::format("ts{}_{}", id, name); }

}  // namespace

std::string BreadBase::rigOf(int id) { return fmt::format("bone/bread/ts{}_guge", id); }

BreadBase::BreadBase(const Def& def)
    : FoodCharacter(
          {rigOf(def.id), def.state.empty() ? std::string() : withPrefix(def.id, def.state), def.atlas},
          Side::right),
      id_(def.id),
      look_(def.look) {}

void BreadBase::onRender() {
  FoodCharacter::onRender();
  setBonesVisible({"yz", "xuxian"}, false);
  if (look_ == Look::plain) {
    hideAnimalFace();
  } else {
    cahngeFace();
  }
  if (look_ == Look::portrait) hideBody();
}

void BreadBase::movementHandler(MoveEvent event, const std::string& move) {
  if (event == MoveEvent::complete && move == prefixed("kx")) animalPlay("hx2");
}

std::string BreadBase::getSaveName() const { return fmt::format("bread{}.png", id_); }

void BreadBase::hideAnimalFace() {
  setBonesVisible({"dwl", "dwl_wl", "dwl_hd", "gl", "markings"}, false);
  setBonesVisible({"st", "zsaihong", "ysaihong"}, true);
}

void BreadBase::cahngeFace() { changeBoneWithFile(prefixed("dwl"), getSaveName()); }

void BreadBase::hideBody() { setBonesVisible({"st", "wl", "zsaihong", "ysaihong", "dwl_wl"}, false); }

std::string BreadBase::prefixed(std::string_view name) const { return withPrefix(id_, name); }

void BreadBase::setBonesVisible(std::initializer_list<std::string_view> names, bool visible) {
  for (const std::string_view name : names) bone(prefixed(name)).setVisible(visible);
}

}  // namespace nibbleton
