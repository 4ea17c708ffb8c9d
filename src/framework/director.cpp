#include "framework/director.h"

#include <malloc.h>

#include <system_error>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/skeleton/skeleton_cache.h"

namespace zq {

Director::~Director() { clear(); }

void Director::replaceScene(std::unique_ptr<Scene> scene, const Transition& transition) {
  readyAhead(*scene);
  next_ = std::move(scene);
  nextTransition_ = transition;
}

void Director::readyAhead(const Scene& scene) {
  const Scene::Needs needs = scene.needs();
  // The scene that is on is about to end: what it no longer shows makes room for what the next one does.
  if (!needs.pictures.empty()) engine_.textures().removeUnused();
  for (const std::string& picture : needs.pictures) ahead_.push_back(engine_.textures().find(picture));
  for (const std::string& rig : needs.rigs) engine_.skeletons().readAhead(rig);
}

void Director::pressBack() {
  const Scene* shown = leaving_ ? leaving_.get() : running_.get();
  if (shown && shown->takesBackKey()) backPressed_ = true;
}

void Director::update() {
  if (overlay_ && (next_ || !transitionTimer_.running())) finishChange();
  if (!isChanging() && std::exchange(backPressed_, false)) {
    engine_.guard([this] { running_->onKeypadBackHandler(); });
  }
  // A scene may ask for the next one while it is built, as the launch road does.
  while (next_ && !overlay_) change();
  // Pictures that only the scene before showed would otherwise stay until a step is left. They go before
  // the next frame, which would upload the new scene's beside them.
  if (std::exchange(leftScene_, false)) {
    engine_.freeRemoved();
    engine_.textures().removeUnused();
    // What a scene freed stays in the heaps unless handed back: 5 to 10 MB after a finale. That takes up to
    // 1.6 ms, so it is done beside the game; the heaps lock themselves meanwhile. Under the address sanitizer
    // the C library's heaps go unused until the first trim sets them up, which two threads must not do.
#if defined(__SANITIZE_ADDRESS__)
    malloc_trim(0);
#else
    try {
      trimming_ = std::async(std::launch::async, [] { malloc_trim(0); });
    } catch (const std::system_error&) {
      malloc_trim(0);  // Refused a thread, the frame pays.
    }
#endif
  }
}

void Director::change() {
  // The leaving scene empties the cache of what nothing shows; what was read ahead must outlast that, and is
  // the new scene's own once it is built. What it builds may ask ahead in turn.
  const auto readied = std::exchange(ahead_, {});
  const Transition transition = nextTransition_;
  std::unique_ptr<Scene> scene = std::move(next_);
  leaving_ = running_;
  if (leaving_) leaving_->startExitTransition();
  if (transition.kind == Transition::Kind::cut && leaving_) {
    leaving_.remove();
    leftScene_ = true;
  }
  if (nextScreen_) engine_.setScreen(*std::exchange(nextScreen_, std::nullopt));

  running_ = *scene;
  engine_.journal().note("scene", scene->tag());
  engine_.renderer().enterScene(scene->tag());
  engine_.guard([&] { engine_.stage().adopt(std::move(scene)); });
  if (!leaving_) return finishChange();

  overlay_ = engine_.stage().add<engine::Node>();
  playTransition(transition, *overlay_, *leaving_, *running_);
  transitionTimer_ = overlay_->run(engine::delay(transition.time));
}

void Director::finishChange() {
  if (leaving_) leftScene_ = true;
  leaving_.remove();
  overlay_.remove();
  running_->setVisible(true);
  running_->appear();
}

void Director::clear() {
  next_.reset();
  leaving_.remove();
  overlay_.remove();
  running_.remove();
  backPressed_ = false;
  engine_.freeRemoved();
}

}  // namespace zq
