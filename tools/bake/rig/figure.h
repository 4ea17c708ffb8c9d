#pragma once

#include <map>
#include <string>
#include <vector>

#include "bake/rig/atlas.h"
#include "bake/rig/script.h"
#include "bake/sheet/sheets.h"
#include "engine/skeleton/armature.h"

namespace bake::rig {

/// A rig without its moves: bones, the skins they wear and the drawings these are made from.
class Figure {
 public:
  /// What the baker knows of a bone beyond what the game needs.
  struct Joint {
    engine::Vec2 pivot;
    double unit = 1;  ///< Pixels for each pixel of a gesture.
    bool hidden = false;
    bool soft = false;  ///< Its base stays flat on the ground: it leans where others tilt, and never sinks.
  };

  Figure(const Assets& assets, const Sheets& sheets) : assets_(assets), sheets_(sheets) {}

  /// False if the statement is not about the figure.
  bool accept(const Statement& statement);

  /// Without moves, and with skins that have no pictures yet.
  const engine::Armature& armature() const { return armature_; }
  const Joint& joint(int bone) const { return joints_[bone]; }
  const std::vector<Drawing>& drawings() const { return drawings_; }
  /// Pixels of the atlas to a design pixel.
  double density() const { return density_; }
  bool facesLeft() const { return facesLeft_; }

  /// A bone by its own name or, failing that, the first of a group.
  int findBone(std::string_view name) const;
  /// Nothing if no skin has that look.
  std::optional<int> findLook(std::string_view look) const;

 private:
  void setArmature(const Statement& statement);
  void addSheet(const Statement& statement);
  void addBone(const Statement& statement);
  void addBody(const Statement& statement);
  void addFace(const Statement& statement);
  void addArms(const Statement& statement);
  void addLegs(const Statement& statement);
  void addShadow(const Statement& statement);
  void addSkin(const Statement& statement);
  void addName(const Statement& statement);

  int bone(const Statement& statement, const std::string& name) const;
  int skin(const Statement& statement, const std::string& name) const;
  int attach(const Statement& statement, engine::Armature::Bone bone, const Joint& joint);
  void dress(const Statement& statement, int bone);
  std::vector<Picture> readSheet(const Statement& statement, const std::string& file) const;
  int makeSkin(const Statement& statement, const std::string& name, const std::vector<Picture>& sheet,
               const std::string& id, double scale);
  int sharedSkin(const Statement& statement, const std::string& name, const std::string& id, double scale);
  int limbSkin(const Statement& statement, const std::string& name, const std::string& id);

  const Assets& assets_;
  const Sheets& sheets_;
  engine::Armature armature_;
  std::vector<Joint> joints_;
  std::vector<Drawing> drawings_;
  std::vector<std::string> looks_{"plain", "closed"};
  bool facesLeft_ = false;
  double density_ = 0;
  double unit_ = 1;
  double faceScale_ = 1;
};

}  // namespace bake::rig
