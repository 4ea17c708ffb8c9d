#pragma once

#include "names/common.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton {

/// A tick that hangs from its position on a cord and swings down from whatever angle it is given. The first
/// press draws it up again.
class OkBtn : public Prop {
 public:
  explicit OkBtn(Callback pressed) : Prop(pictures::ok_line), pressed_(std::move(pressed)) {}

 protected:
  void onRender() override;

 private:
  Callback pressed_;
};

}  // namespace nibbleton
