#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace engine {

/// How large a frame buffer the stage is drawn into, from what whole frames cost. A device that cannot fill
/// the screen sixty times a second draws fewer pixels, which the window then stretches. The steps are few and
/// far apart, and a return to a larger one waits longer each time that it failed, so that the picture does
/// not flicker between sizes.
class FrameScale {
 public:
  static constexpr std::array kSteps{1.0, 0.75, 0.5};
  /// Frames of a step that are judged together, about half a second.
  static constexpr int kWindow = 30;

  double scale() const { return kSteps[step_]; }

  /// After each frame shown: what it cost from its first tick until it was shown, without waiting for vsync
  /// or the clock's next step.
  void note(Seconds cost);
  /// Before `note`, where drawing is done by the time it returns, as on a rasteriser of our own: what the
  /// frame's pixels and its stretch over the window cost. The rest of the frame does not change with its
  /// size. Without these, all but the stretch is taken to shrink with the pixels, and the stretch is inferred
  /// from frames before and after a change.
  void noteDrawing(Seconds pixels, Seconds stretch);
  /// A smaller step whose stretch is not yet measured, once the first frames are shown. Drawing on the
  /// processor, the renderer measures it by stretching a black frame of that size before a frame at the
  /// screen's size covers it, so that the first step down is chosen knowing every step's price.
  std::optional<double> unmeasured() const;
  /// Before `noteDrawing`, what stretching a frame at `scale` over the window cost.
  void noteStretch(double scale, Seconds stretch);
  /// Leaves the steps between the screen's size and its half out, for a rasteriser of our own: only at those
  /// two are pictures shown texel for texel copied, or read two texels to a pixel, and the frame doubled into
  /// the window rather than smoothed. In a finale on two processors its frames at three quarters cost more
  /// than full ones, 17 to 19 ms against 16 to 17, of which the smoothing took 3.7.
  void onlyHalves();
  /// As a scene starts: one that was seen before starts at the size that its first seconds needed then,
  /// rather than late for the frames it takes to judge it again. A lap enters its finale ten times, and each
  /// ends lighter than it begins.
  void enter(const std::string& scene);

 private:
  void moveTo(size_t step);
  bool usable(size_t step) const { return !onlyHalves_ || kSteps[step] == 1 || kSteps[step] == 0.5; }
  /// Of these costs, the one that this share of them stays under.
  static Seconds quantileOf(std::vector<Seconds> costs, double share);
  /// What a frame at `step` would cost, from `cost` at the present step: its pixels scale with the area, the
  /// rest stays, and a smaller frame also pays for its stretch.
  Seconds predicted(size_t step, Seconds cost) const;
  /// Learns the stretch of the present step from what a frame cost at the larger step that was left for it.
  void learnStretch(Seconds cost);

  size_t step_ = 0;
  /// What stretching a frame of each step over the window costs, as learnt; nothing until a step is tried.
  std::array<Seconds, kSteps.size()> stretch_{};
  /// Whether `stretch_` was measured, which then outweighs any inference.
  std::array<bool, kSteps.size()> stretchMeasured_{};
  bool onlyHalves_ = false;
  /// What a frame costs besides its pixels and stretch, as measured lately, the middle of those; and this
  /// frame's parts.
  std::optional<Seconds> fixed_;
  std::vector<Seconds> recentFixed_;
  std::optional<Seconds> drawnNow_;
  Seconds probedNow_ = 0;
  int framesShown_ = 0;
  /// The larger step that was left for this one, and what its frames cost then; once this step's stretch is
  /// learnt, this step itself.
  size_t cameFrom_ = 0;
  Seconds costThere_ = 0;
  std::vector<Seconds> recent_;
  int framesAtStep_ = 0;
  /// Frames to wait at a smaller step before trying a larger one; doubles when a try fails.
  int patience_ = 2 * 60;
  /// Set while a step up is on trial.
  bool trying_ = false;
  std::string scene_;
  int framesInScene_ = 0;
  std::map<std::string, size_t, std::less<>> begunAt_;
};

}  // namespace engine
