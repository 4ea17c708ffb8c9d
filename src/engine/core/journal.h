#pragma once

#include <functional>
#include <string_view>
#include <utility>

namespace engine {

/// What a run does that an onlooker could notice: "scene", "sound", "saved", "error" and the like.
/// The game only writes to it; headless tools and tests listen.
class Journal {
 public:
  using Listener = std::function<void(std::string_view event, std::string_view value)>;

  void listen(Listener listener) { listener_ = std::move(listener); }

  void note(std::string_view event, std::string_view value) const {
    if (listener_) listener_(event, value);
  }

  /// A fault that the game survives, such as a missing picture: logged, and noted as "error".
  void error(std::string_view text) const;

 private:
  Listener listener_;
};

}  // namespace engine
