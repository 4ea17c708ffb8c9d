#pragma once

// All that a step needs, and the precompiled header of every chain. docs/steps.md is the tour.

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/render/clipping_node.h"
#include "engine/render/color_layer.h"
#include "engine/render/draw_node.h"
#include "engine/render/progress_bar.h"
#include "nibbleton/services/step_scene.h"
#include "nibbleton/toolkit/armature_base.h"
#include "nibbleton/toolkit/countdown.h"
#include "nibbleton/toolkit/cut_line.h"
#include "nibbleton/toolkit/drag.h"
#include "nibbleton/toolkit/drawbase_layer.h"
#include "nibbleton/toolkit/drop_targets.h"
#include "nibbleton/toolkit/footsteps.h"
#include "nibbleton/toolkit/guides.h"
#include "nibbleton/toolkit/idle_guide.h"
#include "nibbleton/toolkit/motions.h"
#include "nibbleton/toolkit/one_at_a_time.h"
#include "nibbleton/toolkit/pull_off.h"
#include "nibbleton/toolkit/sliding_tray.h"
#include "nibbleton/toolkit/staging.h"
#include "nibbleton/toolkit/tools.h"
#include "nibbleton/toolkit/vocabulary.h"
#include "nibbleton/toolkit/wish_bubble.h"
