#pragma once

#include "nibbleton/chains/bread/slice.h"

namespace nibbleton::bread {

/// A slice that has just been cut from the loaf.
class CutSlice : public Slice {
 public:
  void jumpAside();
  /// Walks off to the right and removes itself.
  void walk();
};

}  // namespace nibbleton::bread
