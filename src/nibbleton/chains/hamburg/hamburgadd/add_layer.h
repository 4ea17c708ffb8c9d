#pragma once

#include "nibbleton/services/records/hamburg.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class Catcher;

/// "hamburgadd": the child throws foods from three plates, and each hamburger in turn catches five.
class AddLayer : public StepLayer {
 public:
  /// The hamburger stands on the counter, this far below the floor of the first layout: from the floor its
  /// head lifted out of the top of a 540-high screen at every catch.
  static constexpr double kCounterDrop = 120;
  static constexpr int kHamburgZ = 100;

  Catcher& hamburg() const { return *hamburg_; }
  /// The five points to which the foods fly, in this hamburger's order.
  std::vector<Vec2>& endPos() { return endPos_; }

  bool isFoodCanTouch() const { return isFoodCanTouch_; }
  void setFoodCanTouch(bool on) { isFoodCanTouch_ = on; }

  void loadPlateWithId(int id);
  /// Keeps a hamburger's fillings as it leaves, and brings the next one or the finale.
  void onHamburgGone(int id, const HamburgData::Stack& stack);

  /// Dims all but `centre`, the first time only.
  void loadGuideMask(Vec2 centre);
  /// Takes both guides away as a food is picked up.
  void closeGuides();
  void setGuideHand(bool exists);
  void openGuideTimer();

 protected:
  void onRender() override;

 private:
  void loadHamburg(int id);
  void showHowToThrow();

  Ref<Catcher> hamburg_;
  std::vector<Vec2> endPos_;
  HamburgData data_;
  std::array<int, 3> inNum_{};  ///< Plates made so far, by kind.
  bool isFoodCanTouch_ = false;
  bool isNeedMaskGuide_ = true;
  bool hasGuideHand_ = false;
  Ref<Spotlight> mask_;
  IdleGuide guide_{*this, {.prompt = [this] { showHowToThrow(); }}};
};

}  // namespace nibbleton::hamburg
