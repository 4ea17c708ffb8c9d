#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::happyending {

/// The party that ends every chain: the finished foods dance, their photo is taken and shown to a health
/// tip, and the next chain begins. Without a food the stage stays empty and the chooser follows.
class EndBase : public StepLayer {
 public:
  enum class State { lineUp, ready, showing, leaving };

  explicit EndBase(FinaleRecord record) : record_(std::move(record)) {}

  State state() const { return state_; }

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  Claim onTouchBegan(const Touch& touch) override;

 private:
  void loadRole();
  void invitePhoto();
  void focusPhoto();
  void flash();
  /// Plays the food's health tip, and gives the time that the photo stays for.
  Seconds endSound();
  void showPhoto(const Path& photo, Seconds stay);
  void loadNextBtn();
  void enterNextScene();

  FinaleRecord record_;
  State state_ = State::lineUp;
  Ref<Node> shotBtn_;
  Ref<Node> shotMask_;
  Ref<Node> shotFocus_;
  ActionHandle autoNextScene_;
  std::vector<engine::TexturePtr> shownLater_;  ///< Until they are shown, so that they are decoded by then.
};

}  // namespace nibbleton::happyending
