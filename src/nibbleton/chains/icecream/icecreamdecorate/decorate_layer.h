#pragma once

#include "nibbleton/chains/icecream/icecreamdecorate/strip.h"
#include "nibbleton/services/records/icecream.h"

namespace nibbleton::icecream {

class Customer;

/// "icecreamdecorate": the child tops and dresses four ice creams, two at a time.
class DecorateLayer : public StepLayer {
 public:
  enum class Phase { arriving, scoops, accessories, leaving, over };

  explicit DecorateLayer(IcecreamFruits fruits) : fruits_(fruits) {}

  Phase phase() const { return phase_; }
  /// Those that are not walking out, in the order they came.
  const std::vector<Ref<Customer>>& icecreams() const { return icecreams_; }

 protected:
  void onRender() override;

 private:
  void loadIcecreams();
  void loadUI(Strip::Stock stock);
  void serveScoops();
  void serveAccessories();
  void dropScoop(int id, Sprite& copy);
  void dropAccessory(int id, Sprite& copy);
  void land(Sprite& copy, Vec2 spot, Callback then);
  void afterScoop();
  void noteFinished(const Customer& icecream);
  void afterAccessory(Customer& icecream);
  void isGameOver();
  void showHowToServe();

  bool isFinishAddBall() const;
  bool isFinishDrecorate() const;

  IcecreamFruits fruits_;
  Phase phase_ = Phase::arriving;
  std::vector<Ref<Customer>> icecreams_;
  Ref<Strip> ui_;
  IcecreamData data_;
  size_t loaded_ = 0;
  size_t finished_ = 0;
  IdleGuide guide_{*this, {.wait = 3, .again = 4, .prompt = [this] { showHowToServe(); }}};
};

}  // namespace nibbleton::icecream
