#pragma once

#include "nibbleton/services/records/pizza.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::pizza {

class Guest;

/// "pizzaadd": six pizzas come in pairs, and the child shares a plate of six toppings between each pair.
class AddLayer : public StepLayer {
 public:
  /// The toppings that have not found a slot yet.
  const std::vector<Ref<Sprite>>& ingredients() const { return ingredients_; }
  const PizzaData& pizzasData() const { return pizzasData_; }

 protected:
  void onRender() override;

 private:
  void loadPizza(int firstId);
  void loadPlate();
  void loadIngredient(int kind, Vec2 place);
  void drop(Drag& drag, int kind);
  void putOnPizza(Node& ingredient, int kind, Guest& pizza, int slot);
  void countFinished(const Guest& pizza);
  void endPair();

  std::vector<Ref<Guest>> pizzas_;
  Ref<Sprite> plate_;
  std::vector<Ref<Sprite>> ingredients_;
  IdleGuide guide_{*this, {.again = 2, .prompt = [this] { guide_.pulseOneOf(ingredients_); }}};
  PizzaData pizzasData_;
  int hasFinishPizzaNum_ = 0;
};

}  // namespace nibbleton::pizza
