#pragma once

#include <string>
#include <vector>

#include "engine/core/geometry.h"

namespace support {

/// Whether a character was in sight when it first showed and when it was last seen in its step.
struct Sighting {
  bool first = false;
  bool last = false;
};

/// Plays the step once; one sighting for each character, in the order in which they were made.
std::vector<Sighting> sightings(const std::string& scene, engine::Size size);

/// What comes from or goes out of sight on a 960-wide screen does so on a 21:9 screen too.
void expectOutOfSightOnAWideScreen(const std::string& scene);

}  // namespace support
