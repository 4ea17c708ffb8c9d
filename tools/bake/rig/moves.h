#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/rig/curve.h"
#include "bake/rig/figure.h"

namespace bake::rig {

/// The expressions, gestures and moves of a rig, kept as written until a figure is there to play them.
class Repertoire {
 public:
  /// A "gesture" or "move" line and the statements under it.
  struct Routine {
    Statement header;
    std::vector<Statement> body;
  };

  /// Takes an expression, the header of a routine, or a statement of the last routine.
  void accept(const Statement& statement);

  /// Every move, with the events that it marks.
  std::map<std::string, std::vector<std::string>> moveEvents() const;

  /// Samples every move, frame by frame, into `armature`.
  void perform(const Figure& figure, engine::Armature& armature) const;

 private:
  class Performer;

  std::map<std::string, Statement> expressions_;
  std::map<std::string, Routine> routines_;
  Routine* open_ = nullptr;
};

}  // namespace bake::rig
