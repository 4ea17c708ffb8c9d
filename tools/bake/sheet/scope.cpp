/*
 * Works out what names mean at one place in a sheet, for code that walks its elements. Walking
 * copies the scope: forEachChild keeps one copy for a run of siblings and repeat makes another for
 * each row, so variables flow down and onwards but not back up. enter moves into a definition and
 * links back to its user; find follows those links outwards, then tries the library. Faults arise
 * as std::invalid_argument, and `at` gives them a place in the sheet.
 */
#include "bake/sheet/scope.h"

#include <fmt/format.h>

#include <algorithm>

namespace bake {

namespace {

constexpr int kDeepestUse = 40;

// These draw only where something refers to them.
constexpr std::string_view kDefinitions[] = {"colour",         "look",          "part",   "defs",
                                             "clipPath",       "mask",          "filter", "pattern",
                                             "linearGradient", "radialGradient"};

bool draws(pugi::xml_node node) {
  return node.type() == pugi::node_element && std::ranges::count(kDefinitions, node.name()) == 0;
}

// True also for the ancestor itself. A node that lies elsewhere runs off the top of its document
// and ends up null.
bool contains(pugi::xml_node ancestor, pugi::xml_node node) {
  while (node && node != ancestor) node = node.parent();
  return !node.empty();
}

// Two pictures may each have their own "#clip": the nearest to the place of use is meant.
std::optional<Definition> findNear(const Definition& place, const std::string& key) {
  const std::vector<pugi::xml_node> nodes = place.sheet->named(key);
  if (nodes.empty()) return std::nullopt;
  // Needs no end condition: the nodes are of this sheet, so at the latest the document contains
  // one. With a "#clip" in each of two pictures, the count is 1 from inside either, but 2 from
  // beside them, which throws.
  for (pugi::xml_node around = place.node ? place.node : place.sheet->root();; around = around.parent()) {
    const auto isInside = [&](pugi::xml_node node) { return contains(around, node); };
    const auto count = std::ranges::count_if(nodes, isInside);
    if (count > 1) throw std::invalid_argument(key + " is defined twice in " + place.sheet->source().path);
    if (count == 1) return Definition{place.sheet, *std::ranges::find_if(nodes, isInside)};
  }
}

}  // namespace

void Scope::forEachChild(pugi::xml_node parent, Counting counting, const Visit& visit) const {
  // A `let` holds for the siblings after it; this copy keeps it from the caller.
  Scope scope = *this;
  for (const pugi::xml_node node : parent) {
    if (is(node, "let")) {
      scope.let(node);
    } else if (draws(node)) {
      scope.repeat(node, counting, visit);
    }
  }
}

void Scope::repeat(pugi::xml_node node, Counting counting, const Visit& visit) const {
  at(node, [&] {
    // One row without variables, so that an element without `each` is visited once.
    std::vector<Variables> rows(1);
    if (const auto each = node.attribute("each")) {
      rows = counting == Counting::pictures ? tableRows(value(each), "n", 1) : tableRows(value(each), "i", 0);
    }
    for (const Variables& row : rows) {
      Scope scope = *this;
      scope.place_.node = node;
      for (const auto& [name, text] : row) scope.set(name, text);
      // Tested after the row's variables are set, so that `if` can pick among the rows.
      const auto condition = node.attribute("if");
      if (!condition || holds(condition.value(), scope.variables_)) visit(node, scope);
    }
  });
}

Scope Scope::enter(const Definition& definition) const {
  if (depth_ == kDeepestUse) throw std::invalid_argument("this uses itself");
  Scope inner = *this;
  inner.place_ = definition;
  inner.user_ = this;
  ++inner.depth_;
  // The user's variables come along, but top-level `let`s of another sheet replace those of the
  // same name. Within one sheet they are not run again, as that would undo values set since.
  if (definition.sheet != place_.sheet) {
    for (const pugi::xml_node node : definition.sheet->root().children("let")) inner.let(node);
  }
  return inner;
}

std::optional<Definition> Scope::find(const std::string& key) const {
  for (const Scope* scope = this; scope; scope = scope->user_) {
    if (const auto found = findNear(scope->place_, key)) return found;
  }
  for (const Sheet* sheet : sheets_->library()) {
    if (const auto found = findNear({sheet, {}}, key)) return found;
  }
  return std::nullopt;
}

Definition Scope::element(const std::string& reference) const {
  const std::size_t hash = reference.find('#');
  std::optional<Definition> found;
  if (hash == 0) {
    found = find(reference);
  } else if (hash != reference.npos) {
    const std::string file = reference.substr(0, hash);
    // Sought beside this sheet first, then by its path from the assets folder.
    const Sheet* other = sheets_->find(std::filesystem::path(sheet().source().path).replace_filename(file));
    if (!other) other = sheets_->find(file);
    if (other) found = findNear({other, {}}, reference.substr(hash));
  }
  if (!found) throw std::invalid_argument("there is no \"" + reference + "\"");
  return *found;
}

std::optional<Colour> Scope::colour(const std::string& name) const {
  if (const auto rgb = parseHex(name)) return Colour::around(*rgb);
  const auto found = find("colour " + name);
  if (!found) return std::nullopt;
  const auto read = [&](const char* tone, std::optional<Rgb> otherwise) {
    const auto attribute = found->node.attribute(tone);
    // A missing light or line falls back to the one derived from base; base itself has no
    // fallback.
    const auto rgb = attribute ? parseHex(attribute.value()) : otherwise;
    if (!rgb) throw Error(found->sheet->where(found->node), fmt::format("{} must be like #ff8800", tone));
    return *rgb;
  };
  const Colour derived = Colour::around(read("base", std::nullopt));
  return Colour{
      .light = read("light", derived.light), .base = derived.base, .line = read("line", derived.line)};
}

void Scope::at(pugi::xml_node node, const std::function<void()>& work) const {
  try {
    work();
  } catch (const std::invalid_argument& fault) {
    // Only the outermost user is named, however many definitions lie between.
    const Scope* first = this;
    while (first->user_) first = first->user_;
    const std::string use =
        user_ ? fmt::format(" (used at {})", first->sheet().where(first->place_.node).text()) : "";
    throw Error(sheet().where(node), fault.what() + use);
  }
}

void Scope::let(pugi::xml_node node) {
  at(node, [&] {
    for (const auto attribute : node.attributes()) set(attribute.name(), value(attribute));
  });
}

}  // namespace bake
