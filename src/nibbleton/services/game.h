#pragma once

#include "engine/core/files.h"
#include "framework/game_base.h"
#include "framework/package.h"
#include "nibbleton/services/chain.h"
#include "nibbleton/services/data_config.h"
#include "nibbleton/services/records/finale.h"
#include "nibbleton/services/scene_table.h"
#include "nibbleton/services/sounds.h"
#include "nibbleton/services/umeng_data.h"

namespace nibbleton {

/// The package's game object: its services, its state and its ways from scene to scene. One is made at every
/// entry into the package. A change of scene is refused while another is under way.
class Game : public zq::GameBase {
 public:
  Game(zq::App& app, zq::Launcher& launcher, SceneTable scenes);

  /// Cuts to the loading scene, which then shows the named scene with `transition`. Gives that scene, or null
  /// when the name is unknown or the change is refused.
  zq::Scene* enterSceneWithLoading(std::string_view name, const std::any& params = {},
                                   const zq::Transition& transition = {});
  /// Through the loading scene and a white fade to the food chooser.
  void enterSelect();
  /// Ends a chain with the record that its last step gives: `enterFinale(after<"jellyfeed">, eaten_)`.
  template <class Record, class Given = NoRecord>
  void enterFinale(FinaleEntry<Record> /*finale*/, Given record = {}) {
    static_assert(std::is_same_v<Given, Record>, "a step hands over the record that its chain's list names");
    enterFinale(FinaleRecord{std::move(record)});
  }
  /// A last step that is done but still plays its way out says so, `readyFinale(after<"jellyfeed">)`, and
  /// the finale's pictures are decoded meanwhile, not at its first frame.
  template <class Record>
  void readyFinale(FinaleEntry<Record> finale) {
    readyAhead("happyending", FinaleRecord::of(finale.food));
  }

  /// Stores the flag and records its event, if this is the first time. Tells whether it was.
  bool recordFirstTime(const FirstTime& moment);
  /// The banner policy: only a large screen keeps the host's advert banner. Tells whether it stays.
  bool isLoadAd();

  /// The folder of the pictures that the child has painted, and of the photo.
  engine::Path cameraPhotoPath() const;
  DataConfig& data() { return data_; }
  Sounds& sounds() { return sounds_; }
  const UmengData& umengOP() const { return umengOP_; }
  zq::Launcher& countProductTime() const { return launcher_; }

 protected:
  std::unique_ptr<zq::Scene> makeScene(std::string_view name, const std::any& params) override;

 private:
  void enterFinale(FinaleRecord record);

  zq::Launcher& launcher_;
  SceneTable scenes_;
  Sounds sounds_;
  UmengData umengOP_;
  DataConfig data_;
};

/// The game of the scene that `node` lies in. Throws for a node outside the package's scenes.
Game& gameOf(const engine::Node& node);

/// The package "nibbleton" with these scenes.
zq::Package makePackage(SceneTable scenes);

}  // namespace nibbleton
