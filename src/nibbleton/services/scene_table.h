#pragma once

#include <any>
#include <functional>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/game_base.h"
#include "framework/scene.h"
#include "framework/transition.h"
#include "nibbleton/services/chains.h"
#include "nibbleton/services/food.h"
#include "nibbleton/services/sounds.h"
#include "nibbleton/services/umeng_data.h"

namespace nibbleton {

class Game;

/// Makes one layer of a scene. Written as `layer<MainLayer>()` or `layer<MainLayer, Record>()`.
struct LayerMaker {
  void (*load)(zq::Scene& scene, std::string name, const std::any& record) = nullptr;
  /// Turns whatever the scene was entered with into the layer's record. Null for a layer without one.
  std::any (*recordOf)(const std::any& params) = nullptr;
};

/// A layer whose constructor takes nothing.
template <class Layer>
constexpr LayerMaker layer() {
  return {
      [](zq::Scene& scene, std::string name, const std::any&) { scene.loadLayer<Layer>(std::move(name)); }};
}

/// The JSON in `params`; null JSON when they are empty. Throws when they hold another scene's record.
const nlohmann::json& outsideParams(const std::any& params);

/// A layer whose constructor takes a hand-over record (records/): the one that the step before passed,
/// or else one checked out of the launch record's parameters, or else the default.
template <class Layer, class Record>
constexpr LayerMaker layer() {
  return {[](zq::Scene& scene, std::string name, const std::any& record) {
            scene.loadLayer<Layer>(std::move(name), std::any_cast<const Record&>(record));
          },
          [](const std::any& params) {
            return std::any_cast<Record>(&params) ? params
                                                  : std::any(Record::fromJson(outsideParams(params)));
          }};
}

namespace detail {
template <class Function>
struct RecordOf;
template <class Record>
struct RecordOf<zq::Scene::Needs (*)(const Record&)> {
  using type = Record;
};
}  // namespace detail

/// A row's `needs` from a function of its record, or of nothing: `.needs = needsOf<slideNeeds>`.
template <auto what>
zq::Scene::Needs needsOf(const std::any& record) {
  if constexpr (std::is_invocable_v<decltype(what)>) {
    return what();
  } else {
    return what(std::any_cast<const typename detail::RecordOf<decltype(what)>::type&>(record));
  }
}

/// All that sets one scene apart from the template, `StepScene`.
struct SceneRow {
  std::string_view tag;
  LayerMaker main;
  /// A `ButtonLayerBase` of the scene's own, in place of the plain one.
  LayerMaker buttons;

  /// What it shows as soon as it is built with that record, so that it can be read ahead
  /// (`zq::Scene::needs`). Made by `needsOf`.
  zq::Scene::Needs (*needs)(const std::any& record) = nullptr;

  // When the scene is built.
  std::optional<Food> food;  ///< Becomes `DataConfig::sceneId`.
  std::optional<Event> event;
  std::optional<FirstTime> firstTime;

  // When it has appeared.
  std::optional<Tune> music;
  std::string_view beginsPage;
  bool bannerCheck = false;

  // When it is left.
  std::string_view endsPage;

  /// The main layer alone: no buttons, no back key and no clean-up.
  bool bare = false;
};

/// What the steps of one chain share.
struct Chain {
  Food food;
  Tune music;
  std::string_view page;  ///< Begun by the first step and ended by the last; may be left out.
};

/// A chain's row, built by `step`.
template <SceneName Name>
struct ChainRow {
  SceneRow row;
};

/// The row of a step of `chains::All`, whose main layer is made with the record that the step takes:
/// `step<"jellyslide", SlideLayer>({.bannerCheck = true})`. The tag and main layer come from here.
template <SceneName Name, class Layer>
ChainRow<Name> step(SceneRow row = {}) {
  using Takes = typename StepNamed<Name>::Step::Takes;
  row.tag = StepNamed<Name>::Chain::names[StepNamed<Name>::at.index];
  if constexpr (std::is_same_v<Takes, NoRecord>) {
    row.main = layer<Layer>();
  } else {
    row.main = layer<Layer, typename detail::Taking<Takes>::Made>();
  }
  return {row};
}

namespace detail {
/// The record as the director carries it, from here to the scene's row: nothing for `NoRecord`.
template <class Record>
std::any carried(Record record) {
  if constexpr (std::is_same_v<Record, NoRecord>) {
    return {};
  } else {
    return record;
  }
}
}  // namespace detail

/// Starts reading what the scene needs with its record, and gives the call that enters it so.
template <class Record>
std::function<void()> entering(zq::GameBase& game, SceneEntry<Record> entry, Record record) {
  std::any params = detail::carried(std::move(record));
  game.readyAhead(entry.scene, params);
  return [&game, entry, params = std::move(params)] { game.enterScene(entry.scene, params); };
}

/// Enters the scene with its record at once.
template <class Record>
void enterScene(zq::GameBase& game, SceneEntry<Record> entry, Record record) {
  game.enterScene(entry.scene, detail::carried(std::move(record)));
}

/// Makes the scene that is shown on the way to `target`.
using LoadingSceneMaker = std::unique_ptr<zq::Scene> (*)(Game& game, std::unique_ptr<zq::Scene> target,
                                                         const zq::Transition& transition);

/// The package's scenes by name. Each folder of frame/ and chains/ adds its own in a scenes.cpp, which
/// defines `void nibbleton::<folder>::addScenes(SceneTable&)`; the build finds it.
class SceneTable {
 public:
  /// Throws for a tag that is taken.
  void add(const SceneRow& row);
  /// The steps in playing order. The first also records the entry into the chain.
  void addChain(const Chain& chain, std::initializer_list<SceneRow> steps);
  /// The rows of all of `List`'s steps, in its order: a row missing, or out of place, does not compile.
  template <class List, SceneName... Names>
  void addChain(Tune music, std::string_view page, const ChainRow<Names>&... steps) {
    static_assert(std::array<std::string_view, sizeof...(Names)>{Names.view()...} == List::names,
                  "a chain's rows name its steps in order");
    addChain({List::food, music, page}, {steps.row...});
  }
  /// `name` is in lower case. Null when there is no such scene.
  const SceneRow* find(std::string_view name) const;
  /// In the order they were added.
  const std::vector<SceneRow>& rows() const { return rows_; }

  /// The loading scene has no row, so that it cannot be entered by name, without a scene to lead to.
  void setLoadingScene(LoadingSceneMaker maker) { loadingScene_ = maker; }
  LoadingSceneMaker loadingScene() const { return loadingScene_; }

 private:
  std::vector<SceneRow> rows_;
  LoadingSceneMaker loadingScene_ = nullptr;
};

}  // namespace nibbleton
