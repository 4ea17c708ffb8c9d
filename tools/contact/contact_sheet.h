#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/image.h"

namespace contact {

struct Request {
  std::string file;                ///< "bone/jelly/gd_sg1"
  std::vector<std::string> moves;  ///< Only the moves whose names hold one of these; all if empty.
  int frames = 8;                  ///< To a move.
  int cellHeight = 130;            ///< In pixels.
  std::vector<std::string> hidden;
  std::vector<std::string> skins;  ///< "bone=skin"
  std::vector<std::string> tints;  ///< "bone=rrggbb"
};

/// A rig's moves as labelled rows of frames, each in the rig's box. Throws if there is nothing to show.
engine::Image drawSheet(engine::Engine& engine, const Request& request);

}  // namespace contact
