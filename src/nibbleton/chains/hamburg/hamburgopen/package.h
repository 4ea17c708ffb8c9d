#pragma once

#include "nibbleton/characters/hamburg_base.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class OpenLayer;

/// A hamburger in its paper. A short swipe down, left or right opens the flap on that side.
class Package : public Group {
 public:
  enum Flap { front, left, right };

  Package(OpenLayer& layer, int id, Vec2 rest) : layer_(layer), id_(id), rest_(rest) {}

  bool isOpen(Flap flap) const { return flaps_[flap].isOpen; }
  bool isOpenFinish() const { return std::ranges::all_of(flaps_, &Paper::isOpen); }

  /// Drops onto the table. It takes touches once it has stopped wobbling.
  void enter();

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch&) override { return Claim::swallow; }
  Follow onTouchMoved(const Touch& touch) override;

 private:
  struct Paper {
    Ref<Sprite> lid;
    Ref<Sprite> floor;  ///< The same flap lying open.
    bool isOpen = false;
  };

  void openLid(Flap flap);
  void layFlat(Flap flap);
  void freeHamburg();
  void walkHamburgOut();

  OpenLayer& layer_;
  int id_;
  Vec2 rest_;
  std::array<Paper, 3> flaps_;
  Ref<Sprite> back_;
  Ref<HamburgBase> hamburg_;
  ActionHandle squash_;
};

}  // namespace nibbleton::hamburg
