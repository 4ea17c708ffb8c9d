#pragma once

#include "nibbleton/toolkit/step.h"

namespace nibbleton::hamburg {

class Leaf;
class TrimLayer;

/// The head of lettuce. Each pull downward tears its top leaf off, wherever it is touched.
class Vegetable : public Group {
 public:
  explicit Vegetable(TrimLayer& layer) : layer_(layer) {}

 protected:
  void onRender() override;
  Claim onTouchBegan(const Touch&) override { return Claim::swallow; }
  Follow onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  void dropToBoard();

  TrimLayer& layer_;
  std::vector<Ref<Leaf>> leaves_;
  int index_ = 0;
  ActionHandle squash_;
};

}  // namespace nibbleton::hamburg
