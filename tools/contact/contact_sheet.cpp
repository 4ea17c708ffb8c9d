/*
 * Draws a rig's moves into one picture, each move as a captioned row of evenly spaced frames, with
 * the rows stacked in one or more columns. The moves are chosen first, then a scale is found that
 * fits the rig's box to the asked height, and a tree of nodes is built on the engine's stage,
 * captured and taken off again. A request that cannot be met ends in an exception.
 */
#include "contact/contact_sheet.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/color_layer.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_cache.h"

namespace contact {
namespace {

using namespace engine;

constexpr Color kPaper = Color::hex(0xfff6e6), kBox = Color::hex(0xe6eef2), kInk = Color::hex(0x4a2a2a);
/// Lengths in pixels of the sheet.
constexpr double kCaptionHeight = 20, kColumnGap = 24, kCellGap = 6;
/// Room above the box for jumps, as a part of its height.
constexpr double kHeadroom = 0.2;

// Splits at the first '=', so "arm=a=b" gives "arm" and "a=b". Either side may come out empty.
std::pair<std::string, std::string> splitAssignment(const std::string& text) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) throw std::runtime_error("expected bone=value, not " + text);
  return {text.substr(0, equals), text.substr(equals + 1)};
}

void dress(Skeleton& figure, const Request& request) {
  for (const std::string& bone : request.hidden) figure.bone(bone).setVisible(false);
  for (const std::string& text : request.skins) {
    const auto [bone, skin] = splitAssignment(text);
    figure.bone(bone).setSkin(skin);
  }
  for (const std::string& text : request.tints) {
    const auto [bone, hex] = splitAssignment(text);
    // `stoul` throws when the text does not begin with a hexadecimal number. It takes "ff8000" and
    // "0xff8000" alike.
    figure.bone(bone).setColor(Color::hex(std::stoul(hex, nullptr, 16)));
  }
}

std::vector<std::string> chooseMoves(const Armature& armature, const Request& request) {
  std::vector<std::string> names;
  for (const auto& [name, move] : armature.moves) {
    const auto isHeld = [&name = name](const std::string& part) {
      return name.find(part) != std::string::npos;
    };
    // The match is a case-sensitive substring: "run" picks both "run_fast" and "overrun".
    if (request.moves.empty() || std::ranges::any_of(request.moves, isHeld)) names.push_back(name);
  }
  if (names.empty()) throw std::runtime_error("there are no moves to show");
  return names;
}

void addRow(Node& row, const Request& request, const Armature& armature, const std::string& name,
            double scale) {
  const Armature::Move& move = armature.moves.at(name);
  const Size box = armature.box.size() * scale;
  const std::string caption = fmt::format("{}   {} frames, {:.2f} s{}", name, move.frames,
                                          move.frames / kMoveFps, move.loops ? ", loops" : "");
  row.addAt<Label>(2, caption, TextStyle{.fontSize = 14, .color = kInk})
      .setAnchor({0, 0})
      .setPosition({4, 2});

  // The end of a loop is its beginning again.
  const int steps = std::max(1, move.loops ? request.frames : request.frames - 1);
  for (int i = 0; i < request.frames; ++i) {
    const Vec2 corner{i * (box.width + kCellGap), kCaptionHeight};
    row.add<ColorLayer>(kBox, box).setPosition(corner);
    // Each cell needs a figure of its own, because all the poses are on the sheet at once.
    auto& figure = row.addAt<Skeleton>(1, request.file).setAnchor({0, 0}).setPosition(corner).setScale(scale);
    figure.showFrame(name, double(move.frames) * i / steps);
    dress(figure, request);
  }
}

}  // namespace

Image drawSheet(Engine& engine, const Request& request) {
  const auto armature = engine.skeletons().get(request.file);
  if (!armature) throw std::runtime_error("there is no rig " + request.file);
  const auto names = chooseMoves(*armature, request);

  // The box and its headroom together fill the cell. A box 260 high in a cell of 130 gives 130 /
  // 312, about 0.417, so the box takes 108 pixels and leaves 22 for jumps.
  const double scale = request.cellHeight / (armature->box.height * (1 + kHeadroom));
  const Size row{request.frames * (armature->box.width * scale + kCellGap) + kColumnGap,
                 request.cellHeight + kCaptionHeight};
  const int count = int(names.size());
  // Makes the sheet roughly square. For 40 moves in rows of 600 by 150, the root of 40 * 150 / 600
  // is 3.16, so there are 3 columns of up to 14 rows, or 1800 by 2100 pixels.
  const int columns = std::max(1, int(std::lround(std::sqrt(count * row.height / row.width))));
  const int rows = (count + columns - 1) / columns;
  const Size size{columns * row.width, rows * row.height};

  auto& sheet = engine.stage().add<ColorLayer>(kPaper, size).setScale(1 / kPictureDensity);
  for (int i = 0; i < count; ++i) {
    // Rows fill a column from top to bottom before the next one begins. As y grows upwards, place
    // 0 gets the highest corner.
    const int column = i / rows, place = i % rows;
    const Vec2 corner{kColumnGap / 2 + column * row.width, size.height - (place + 1) * row.height};
    addRow(sheet.add<Node>().setPosition(corner), request, *armature, names[i], scale);
  }
  Image picture = engine.renderer().capture({&sheet}, sheet.worldBox());
  sheet.removeFromParent();
  return picture;
}

}  // namespace contact
