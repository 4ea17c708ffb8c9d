#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/render/image.h"

namespace engine {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SdlSurface = std::unique_ptr<SDL_Surface, FreeSurface>;

/// Takes over `surface`, of any pixel format. A null one gives nothing.
std::optional<Image> toImage(SDL_Surface* surface);

}  // namespace engine
