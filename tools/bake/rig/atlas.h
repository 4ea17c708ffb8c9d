#pragma once

#include <filesystem>
#include <vector>

#include "bake/sheet/picture.h"
#include "engine/skeleton/armature.h"

namespace bake::rig {

/// One look of one skin, as its sheet draws it.
struct Drawing {
  Picture picture;
  int skin = 0;
  int look = 0;
  double scale = 1;
  engine::Vec2 pivot;  ///< The point of the sheet that goes on the bone's pivot, y upward.
};

/// All the drawings of a rig, cropped and packed into one picture so that a figure is one draw call.
class Atlas {
 public:
  Atlas(std::vector<Drawing> drawings, double density);

  /// Gives each skin of `armature` its pictures.
  void describe(engine::Armature& armature) const;
  void save(const std::filesystem::path& file) const;

 private:
  struct Cell {
    int x = 0, y = 0, width = 0, height = 0;
  };

  void pack();

  std::vector<Drawing> drawings_;
  double density_;
  std::vector<Cell> cells_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace bake::rig
