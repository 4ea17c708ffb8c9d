#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/scene/node.h"
#include "host/local_host.h"
#include "host/window.h"

union SDL_Event;
struct SDL_TouchFingerEvent;
struct SDL_WindowEvent;

namespace host {

/// The game in a window: mouse and fingers are touches, Esc is the back key, F11 switches full screen.
/// In the background the game and its sound stand still.
class DesktopHost : public LocalHost {
 public:
  /// `window` must outlive the host.
  DesktopHost(Window& window, const Config& config);
  ~DesktopHost() override { shutDown(); }

  /// Shows the window and plays until the game ends or the window is closed.
  void run();
  void handle(const SDL_Event& event);
  bool isInBackground() const { return state_ == State::background; }

  std::string deviceLanguage() const override;
  void showToast(std::string_view text) override;

 private:
  enum class State { playing, background, closed };

  void handleWindow(const SDL_WindowEvent& event);
  void handleFinger(const SDL_TouchFingerEvent& event);
  void setInBackground(bool background);
  engine::Vec2 mousePoint(int x, int y) const;
  void draw();

  Window& window_;
  State state_ = State::playing;
  std::map<std::pair<std::int64_t, std::int64_t>, int> fingers_;  // By device and the system's finger id.
  int nextFinger_ = 1;
  engine::Ref<engine::Node> toast_;
};

}  // namespace host
