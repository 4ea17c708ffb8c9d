/*
 * Parses the .svg sheets among the assets and turns their elements into pictures to bake and skins
 * for rigs. Sheets parses and indexes its sources up front. A request then walks one sheet's tree
 * with a Scope, which handles repeats, conditions and variables, and gathers box, path and
 * finished markup for each result. sheetBaker wraps this as a plan with one job per picture, whose
 * pixels are drawn only when the job is made.
 */
#include "bake/sheet/sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "bake/lines.h"
#include "bake/sheet/drawing.h"
#include "bake/sheet/raster.h"
#include "bake/sheet/scope.h"

namespace bake {

namespace {

constexpr double kLargestSide = 4096;  // At twice the size, the largest texture that can be counted on.

Box readBox(pugi::xml_node picture, const Scope& scope) {
  const std::string box = scope.value(picture, "box");
  if (box == "backdrop") return kBackdropBox;
  std::vector<double> n;
  for (const std::string& word : split(box.empty() ? scope.value(picture, "size") : box)) {
    n.push_back(toNumber(word));
  }
  // A size puts the origin in the middle: "200 100" becomes -100 -50 200 100. A box of two numbers
  // is left alone and fails below.
  if (box.empty() && n.size() == 2) n = {-n[0] / 2, -n[1] / 2, n[0], n[1]};
  if (n.size() != 4) throw std::invalid_argument("a picture needs box=\"x y w h\" or size=\"w h\"");
  if (std::min(n[2], n[3]) < 1 || std::max(n[2], n[3]) > kLargestSide) {
    throw std::invalid_argument(fmt::format("a picture's sides are from 1 to {}", kLargestSide));
  }
  return {n[0], n[1], n[2], n[3]};
}

std::string readPath(pugi::xml_node picture, const Scope& scope) {
  std::string path = scope.value(picture, "path");
  if (path.empty()) throw std::invalid_argument("a picture needs a path");
  const std::filesystem::path folder = scope.value(scope.sheet().root(), "folder");
  if (!path.ends_with(".png")) path += ".png";
  // A path with a leading slash replaces the folder, and relative_path then drops the slash: in
  // folder "ui", "a/../star" gives "ui/star.png" but "/star" gives "star.png".
  return (folder / path).relative_path().lexically_normal();
}

void collectPictures(pugi::xml_node parent, const Scope& outer, std::vector<Picture>& pictures) {
  outer.forEachChild(parent, Counting::pictures, [&](pugi::xml_node node, const Scope& scope) {
    if (is(node, "for")) return collectPictures(node, scope, pictures);
    if (!is(node, "picture")) throw std::invalid_argument(fmt::format("<{}> is in no picture", node.name()));
    // A skin without a path is for rigs alone; one with both is a picture as well as a skin.
    if (node.attribute("skin") && !node.attribute("path")) return;
    pictures.push_back({.where = scope.sheet().where(node),
                        .path = readPath(node, scope),
                        .box = readBox(node, scope),
                        .markup = drawPicture(node, scope)});
  });
}

void collectSkins(pugi::xml_node parent, const Scope& outer, std::vector<Picture>& skins) {
  outer.forEachChild(parent, Counting::pictures, [&](pugi::xml_node node, const Scope& scope) {
    if (is(node, "for")) return collectSkins(node, scope, skins);
    if (!node.attribute("skin")) return;
    skins.push_back({.where = scope.sheet().where(node),
                     .path = scope.value(node, "skin"),
                     .box = node.attribute("box") || node.attribute("size") ? readBox(node, scope) : Box{},
                     .markup = drawPicture(node, scope)});
  });
}

}  // namespace

// Shapes inherit the root's attributes unless they set their own. preserveAspectRatio="none"
// stretches the view to fill the output, where the default would leave margins if the proportions
// differ.
std::string Picture::svg(const Box& view) const {
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none")"
      R"( fill="none" stroke-width="{}" stroke-linecap="round" stroke-linejoin="round">{}</svg>)",
      view.x, view.y, view.width, view.height, kOutlineWidth, markup);
}

// Keeps a reference to the source, which must outlive the sheet.
Sheet::Sheet(const Source& source) : source_(source) {
  const pugi::xml_parse_result result = document_.load_buffer(source.text.data(), source.text.size());
  if (!result) fault_.emplace(whereOffset(result.offset), result.description());
  index(document_);
}

pugi::xml_node Sheet::root() const {
  if (fault_) throw *fault_;
  return document_.document_element();
}

std::vector<pugi::xml_node> Sheet::named(const std::string& key) const {
  if (fault_) throw *fault_;
  std::vector<pugi::xml_node> nodes;
  for (auto [entry, end] = names_.equal_range(key); entry != end; ++entry) nodes.push_back(entry->second);
  return nodes;
}

Where Sheet::whereOffset(std::ptrdiff_t offset) const {
  const auto before = std::string_view(source_.text).substr(0, offset);
  return source_.at(1 + static_cast<int>(std::ranges::count(before, '\n')));
}

void Sheet::index(pugi::xml_node parent) {
  for (const pugi::xml_node node : parent) {
    // Duplicates are kept; Scope picks the one nearest to the place of use.
    if (const auto id = node.attribute("id")) names_.emplace(fmt::format("#{}", id.value()), node);
    if (is(node, "colour") || is(node, "look")) {
      names_.emplace(fmt::format("{} {}", node.name(), node.attribute("name").value()), node);
    }
    index(node);
  }
}

Sheets::Sheets(const Assets& assets) {
  for (const Source* source : assets.endingIn(".svg")) {
    // A map never moves its elements, so pointers to a sheet stay valid as more are added.
    const Sheet& sheet = sheets_.try_emplace(source->path, *source).first->second;
    if (source->owner() == "library") library_.push_back(&sheet);
  }
}

std::vector<Picture> Sheets::pictures(const Source& source) const {
  // The source must be among the .svg assets given to the constructor, or at() throws
  // std::out_of_range.
  const Sheet& sheet = sheets_.at(source.path);
  std::vector<Picture> pictures;
  collectPictures(sheet.root(), Scope(*this, sheet), pictures);
  return pictures;
}

std::vector<Picture> Sheets::skins(const Source& source, const Variables& parameters) const {
  const Sheet& sheet = sheets_.at(source.path);
  Scope scope(*this, sheet);
  // Set before the walk, so a `let` at the top of the sheet replaces a parameter of the same name.
  for (const auto& [name, value] : parameters) scope.set(name, value);
  std::vector<Picture> skins;
  collectSkins(sheet.root(), scope, skins);
  return skins;
}

const Sheet* Sheets::find(const std::string& path) const {
  const auto found = sheets_.find(path);
  return found == sheets_.end() ? nullptr : &found->second;
}

Baker sheetBaker(const Assets& assets) {
  // The sheets are parsed once, here, and shared by all copies of the plan. They refer to the
  // sources in the assets, which must outlive them.
  const auto plan = [sheets = std::make_shared<Sheets>(assets)](const Source& source) {
    std::vector<Job> jobs;
    for (const Picture& picture : sheets->pictures(source)) {
      // The job holds its own copy of the picture, since the list is gone after this loop. Cost
      // grows with area: 1000 by 500 counts as 0.25.
      jobs.push_back({.where = picture.where,
                      .output = source.image(picture.path),
                      .recipe = picture.svg(picture.box),
                      .make =
                          [picture](const Workbench& bench) {
                            Raster(picture, picture.box, kBakedScale).save(bench.output);
                          },
                      .cost = picture.box.width * picture.box.height / 2e6});
    }
    return jobs;
  };
  return {.ending = ".svg", .version = 1, .plan = plan};
}

}  // namespace bake
