#pragma once

#include <optional>
#include <string>
#include <vector>

#include "nibbleton/toolkit/vocabulary.h"

namespace nibbleton::happyending {

/// Builds all of the party but its dancers on `stage`: the hall, the lights, the speakers and an audience in
/// which the `celebrated` food has no seat.
void buildStage(Node& stage, std::optional<Food> celebrated);
/// What the stage shows as soon as it is built, whoever is celebrated.
std::vector<std::string> stagePictures();

}  // namespace nibbleton::happyending
