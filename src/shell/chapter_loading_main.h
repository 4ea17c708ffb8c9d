#pragma once

#include <string>

#include "engine/scene/node.h"
#include "framework/sound_rows.h"

namespace shell {

class Shell;

/// The title card between a course's stages: a little scene drops into place, the mascot joins it, the
/// stage's name pops up and is spoken, and the card opens. Touches are locked for as long as it is there.
class ChapterLoadingMain : public engine::Node {
 public:
  /// A type outside 1 to 6 counts as 1. `callBack` runs as the card begins to open.
  ChapterLoadingMain(Shell& shell, int interludeType, engine::Callback callBack);

 protected:
  void onRender() override;
  void onEnterTransitionFinish() override;
  void onDestructor() override;

 private:
  void learnFun();
  void singFun();
  void workFun();
  void playFun();
  void lookFun();

  void tobbleOut(Node& mascot);
  /// Drops the mascot in, and goes on to the words.
  void mascotArrives(Node& mascot, zq::Effect sound, Node* shadow = nullptr);
  void showNotes();
  void showWord();
  void loadingOver();

  /// A hidden picture of "loading/", standing on a point of the design canvas.
  Node& addPiece(const std::string& name, engine::Vec2 point, int z = 0);
  engine::Action effect(zq::Effect sound);

  Shell& shell_;
  int interludeType_;
  engine::Callback callBack_;
  bool holdsLock_ = false;
  engine::Ref<Node> bg1_;  // The upper half.
  engine::Ref<Node> bg2_;
  engine::Ref<Node> emptyNode_;
  engine::Ref<Node> hiddenButtons_;
};

}  // namespace shell
