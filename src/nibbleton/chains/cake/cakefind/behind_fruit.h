#pragma once

#include <utility>

#include "nibbleton/chains/cake/cakefind/fruit.h"
#include "nibbleton/toolkit/step.h"

namespace nibbleton::cake {

class FindLayer;

/// What hides behind a fruit: a touch finds it while the step lets it, or the fruit's last tap does.
template <class Base>
class BehindFruit : public Base {
 public:
  /// Comes out, and its fruit jiggles. Only the first call counts.
  void jumpOut() {
    if (std::exchange(found_, true)) return;
    this->unbindTouch();
    fruit_->run(jiggle());
    comeOut();
  }

 protected:
  template <class... BaseArgs>
  BehindFruit(FindLayer& layer, Fruit& fruit, BaseArgs&&... base)
      : Base(std::forward<BaseArgs>(base)...), layer_(layer), fruit_(fruit) {}

  void onRender() override {
    Base::onRender();
    fruit_->conceal(*this);
  }
  Claim onTouchBegan(const Touch& touch) override;

  virtual void comeOut() = 0;

  FindLayer& layer_;
  Ref<Fruit> fruit_;

 private:
  bool found_ = false;
};

}  // namespace nibbleton::cake
