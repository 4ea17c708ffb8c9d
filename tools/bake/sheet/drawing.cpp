/*
 * Turns a picture of the sheet's own markup into plain SVG text. element() resolves a node's
 * attributes, draws its children through children(), which calls element() again, and wraps the
 * result according to the node's name. Looks, colours, parameters and repeats come from the Scope
 * handed down the tree. Gradients, clips, masks and filters go through define(), which collects
 * them in the Drawing and returns a reference. picture() puts these definitions in front of the
 * body.
 */
#include "bake/sheet/drawing.h"

#include <fmt/format.h>

#include <utility>

#include "bake/lines.h"
#include "bake/sheet/path_data.h"
#include "bake/sheet/scope.h"

namespace bake {

namespace {

using Attributes = std::map<std::string, std::string>;

// Sets of words, each between spaces.
constexpr std::string_view kShapes = " path rect circle ellipse line polyline polygon ";
constexpr std::string_view kGroups = " g for picture mirror merge cut use ";
constexpr std::string_view kOtherElements =
    " stop clipPath mask filter pattern linearGradient radialGradient ";
// attributesOf() leaves these out of the SVG; they are instructions to the baker.
constexpr std::string_view kOwnAttributes = " id each if class href path skin box size ";
constexpr std::string_view kGeometry = " d points x y width height cx cy r rx ry x1 y1 x2 y2 ";
// Checked with toNumber() unless they are percentages.
constexpr std::string_view kNumbers = " x y width height cx cy r rx ry x1 y1 x2 y2 opacity stroke-width ";
// Their values go through paint(), so a casing is a finished SVG paint by the time shape() takes
// it.
constexpr std::string_view kPaints = " fill stroke casing stop-color flood-color color ";
constexpr std::string_view kStyles =
    " at turn scale blur casing transform opacity color clip-path clip-rule mask filter style paint-order "
    "fill"
    " fill-opacity fill-rule stroke stroke-width stroke-opacity stroke-linecap stroke-linejoin"
    " stroke-miterlimit stroke-dasharray stroke-dashoffset ";

// Wide bounds in user space for masks and filters, whose default region is a box just around the
// element and would cut off what reaches beyond it.
constexpr std::string_view kEverywhere = R"(x="-5000" y="-5000" width="10000" height="10000")";

bool isIn(std::string_view set, std::string_view word) {
  // The spaces around the word keep "r" from being found within "rx".
  return set.find(fmt::format(" {} ", word)) != set.npos;
}

[[noreturn]] void fail(const std::string& message) { throw std::invalid_argument(message); }

std::string take(Attributes& attributes, const std::string& name) {
  // Taking the entry out keeps a shorthand from being written as an SVG attribute.
  const auto entry = attributes.extract(name);
  return entry ? entry.mapped() : "";
}

std::string tag(std::string_view name, const Attributes& attributes, std::string_view content = "") {
  std::string text = fmt::format("<{}", name);
  // The map yields the attributes sorted by name, so equal attributes give equal text. define()
  // relies on equal text to share a definition.
  for (const auto& [key, value] : attributes) text += fmt::format(" {}=\"{}\"", key, value);
  return text + fmt::format(">{}</{}>", content, name);
}

/// "berry.light" as {"berry", "light"}.
std::pair<std::string, std::string> splitAtDot(const std::string& word) {
  const std::size_t dot = word.find('.');
  return {word.substr(0, dot), dot == word.npos ? "" : word.substr(dot + 1)};
}

std::string transformStep(Attributes& attributes, const std::string& shorthand, std::string_view function) {
  const std::string values = take(attributes, shorthand);
  // Called for its exception alone: a value that is no number is refused here.
  for (const std::string& value : split(values, " ,")) toNumber(value);
  return values.empty() ? "" : fmt::format("{}({})", function, values);
}

void foldTransform(Attributes& attributes) {
  // SVG applies the rightmost step first, so an element is scaled, then turned, then moved, in
  // whatever order the attributes are written. With at="10 0" and scale="2", the point (1,0) lands
  // on (12,0). An explicit transform stays to the right of these and acts before them.
  const std::string transform = transformStep(attributes, "at", "translate") +
                                transformStep(attributes, "turn", "rotate") +
                                transformStep(attributes, "scale", "scale");
  if (!transform.empty()) attributes["transform"].insert(0, transform);
}

// A class is a look ("gloss"), a colour ("berry", in the look "lit"), or both ("berry.tube").
void applyClass(const std::string& word, const Scope& scope, Attributes& attributes) {
  auto [colour, lookName] = splitAtDot(word);
  // For a word without a dot, a known colour takes the look "lit". Otherwise the word is itself
  // the look, and exchange() empties the colour.
  if (lookName.empty()) lookName = scope.colour(word) ? "lit" : std::exchange(colour, "");
  const auto look = scope.find("look " + lookName);
  if (!look) fail("there is no colour or look \"" + lookName + "\"");
  // The colour is set in a copy, so the look's attributes can refer to it while the caller's scope
  // stays as it was.
  Scope inner = scope;
  if (!colour.empty()) inner.set("c", colour);
  // Assigning overwrites, so of several classes the later one wins.
  for (const auto attribute : look->node.attributes()) attributes[attribute.name()] = inner.value(attribute);
  attributes.erase("name");
}

class Drawing {
 public:
  std::string picture(pugi::xml_node node, const Scope& scope) {
    // The body must be made first, because drawing it is what fills definitions_.
    const std::string body = element(node, scope);
    return tag("defs", {}, definitions_) + body;
  }

 private:
  std::string element(pugi::xml_node node, const Scope& scope) {
    const std::string_view name = node.name();
    if (name == "use") return use(node, scope);
    const Attributes attributes = attributesOf(node, scope);
    if (isIn(kShapes, name)) return shape(name, attributes, children(node, scope));
    if (name == "merge") return merged(attributes, children(node, scope));
    std::string content = children(node, scope);
    // The content is followed by a copy of itself flipped about x = 0, so one half is drawn on one
    // side of that axis.
    if (name == "mirror") content += tag("g", {{"transform", "scale(-1 1)"}}, content);
    if (isIn(kGroups, name)) return group(attributes, content);
    // Names that begin with "fe" are SVG's filter steps and pass through as they are.
    if (!isIn(kOtherElements, name) && !name.starts_with("fe")) fail(fmt::format("there is no <{}>", name));
    return tag(name, attributes, content);
  }

  std::string children(pugi::xml_node parent, const Scope& outer) {
    std::string drawn;
    outer.forEachChild(parent, Counting::shapes, [&](pugi::xml_node node, const Scope& scope) {
      const std::string next = element(node, scope);
      // A cut is not drawn itself. It makes holes in what its earlier siblings have drawn and
      // leaves later ones whole.
      drawn = is(node, "cut") ? erased(drawn, next) : std::move(drawn) + next;
    });
    return drawn;
  }

  // A clip path may hold no groups, so one that does nothing is left out.
  static std::string group(const Attributes& attributes, const std::string& content) {
    if (attributes.contains("casing")) fail("a tube is a single shape, not a group");
    return attributes.empty() ? content : tag("g", attributes, content);
  }

  // Whether the element's own `each` gives the parameter its values.
  static bool lists(pugi::xml_node node, const std::string& parameter) {
    // The added semicolon lets the first entry match like the others: "a: 1 2; b: 3" becomes
    // ";a:12;b:3", in which ";b:" is found but a mere ending of a longer name is not.
    std::string each = std::string(";") + node.attribute("each").value();
    std::erase_if(each, [](unsigned char letter) { return std::isspace(letter); });
    return each.find(";" + parameter + ":") != std::string::npos;
  }

  std::string use(pugi::xml_node node, const Scope& scope) {
    if (node.first_child()) fail("a <use> holds nothing");
    const Definition used = scope.element(scope.value(node, "href"));
    const bool isPart = is(used.node, "part");
    Scope inner = scope.enter(used);
    const pugi::xml_node part = isPart ? used.node : pugi::xml_node();
    // The attributes of a part are its parameters, with defaults as their values. A value given by
    // the user is worked out in the user's scope. A default is worked out in the part's scope,
    // where the parameters before it are already set, so it may build on them. A parameter that
    // `each` lists gets no default, which would hide the listed value.
    for (const auto parameter : part.attributes()) {
      if (std::string_view(parameter.name()) == "id") continue;
      if (const auto given = node.attribute(parameter.name())) {
        inner.set(parameter.name(), scope.value(given));
      } else if (!lists(node, parameter.name())) {
        inner.set(parameter.name(), inner.value(parameter));
      }
    }
    // Passing the part keeps its parameters from being treated as styles of the <use>.
    const Attributes attributes = attributesOf(node, scope, part);
    if (isPart) return group(attributes, children(used.node, inner));
    // Of a picture that has variants, the one that the user's parameters choose.
    if (is(used.node, "picture")) return group(attributes, element(used.node, inner));
    std::string content;
    // Another element is drawn as it stands, once for each of its repeats.
    inner.repeat(used.node, Counting::shapes,
                 [&](auto copy, const Scope& at) { content += element(copy, at); });
    return group(attributes, content);
  }

  // What a shape holds is drawn inside it, between its fill and its outline.
  std::string shape(std::string_view name, Attributes attributes, const std::string& inside) {
    if (name == "path") checkPathData(attributes["d"]);
    const std::string casing = take(attributes, "casing");
    if (inside.empty() && casing.empty()) return tag(name, attributes);

    Attributes geometry;
    // The geometry moves to the copies, while styles and transform stay on the group around them.
    // The copies inherit these, so a transform acts once and not once per layer.
    for (const std::string& key : split(kGeometry)) geometry.insert(attributes.extract(key));
    const auto copy = [&](Attributes style) {
      style.insert(geometry.begin(), geometry.end());
      return tag(name, style);
    };
    // The order of the layers matters: the fill lies lowest, then the content, then the casing,
    // and the outline comes last so that nothing covers it.
    std::string layers = copy({{"stroke", "none"}});
    if (!inside.empty()) {
      // The group resets fill and stroke, since its content would otherwise inherit those of the
      // shape around it.
      layers += tag("g",
                    {{"clip-path", define("clipPath", "", copy({}))},
                     {"fill", "none"},
                     {"stroke", "none"},
                     {"stroke-width", formatNumber(kOutlineWidth)}},
                    inside);
    }
    if (!casing.empty()) {
      // The shape's own stroke is drawn over the casing and leaves kOutlineWidth of it showing on
      // either side. Were that 2, a stroke of 10 would get a casing of 14.
      const double width = strokeWidth(attributes) + 2 * kOutlineWidth;
      layers += copy({{"fill", "none"}, {"stroke", casing}, {"stroke-width", formatNumber(width)}});
    }
    return tag("g", attributes, layers + copy({{"fill", "none"}}));
  }

  // The fills cover the inner half of each doubled outline, and all of it where shapes overlap.
  static std::string merged(const Attributes& attributes, const std::string& shapes) {
    // Both passes set the stroke on a group, which a shape inherits unless it has a value of its
    // own.
    return group(attributes, tag("g", {{"stroke-width", formatNumber(2 * strokeWidth(attributes))}}, shapes) +
                                 tag("g", {{"stroke", "none"}}, shapes));
  }

  std::string erased(const std::string& drawn, const std::string& holes) {
    const std::string mask = define(
        "mask", fmt::format(R"(maskUnits="userSpaceOnUse" {})", kEverywhere),
        fmt::format(R"(<g stroke="none" fill="#000"><rect {} fill="#fff"/>{}</g>)", kEverywhere, holes));
    return tag("g", {{"mask", mask}}, drawn);
  }

  static double strokeWidth(const Attributes& attributes) {
    return attributes.contains("stroke-width") ? toNumber(attributes.at("stroke-width")) : kOutlineWidth;
  }

  /// As plain SVG, without those that are parameters of `part`.
  Attributes attributesOf(pugi::xml_node node, const Scope& scope, pugi::xml_node part = {}) {
    Attributes attributes;
    // Classes come first, so that the element's own attributes overwrite what a look has set.
    for (const std::string& word : split(scope.value(node, "class"))) applyClass(word, scope, attributes);
    const bool isShape = isIn(kShapes, node.name());
    for (const auto attribute : node.attributes()) {
      const std::string name = attribute.name();
      if (isIn(kOwnAttributes, name) || part.attribute(name.c_str())) continue;
      // Shapes take geometry and styles, and groups take styles alone. Other elements are plain
      // SVG, so their attributes are not restricted.
      const bool fits =
          isIn(kStyles, name) || (isShape ? isIn(kGeometry, name) : !isIn(kGroups, node.name()));
      if (!fits) fail(fmt::format("this <{}> takes no {}", node.name(), name));
      attributes[name] = scope.value(attribute);
    }
    // Runs over the merged result, so values that came from a look are resolved just like the
    // element's own.
    for (auto& [name, value] : attributes) {
      if (value.starts_with("url(") && value.ends_with(')')) {
        value = reference(value.substr(4, value.size() - 5), scope);
      } else if (isIn(kPaints, name)) {
        value = paint(value, scope);
      } else if (isIn(kNumbers, name) && !value.ends_with('%')) {
        toNumber(value);
      }
    }
    foldTransform(attributes);
    if (const std::string blur = take(attributes, "blur"); !blur.empty()) {
      // Replaces a filter given by attribute. The color space is set because SVG filters otherwise
      // work in linearRGB, which changes how blurred colours mix.
      attributes["filter"] = define(
          "filter",
          fmt::format(R"(filterUnits="userSpaceOnUse" color-interpolation-filters="sRGB" {})", kEverywhere),
          tag("feGaussianBlur", {{"stdDeviation", blur}}));
    }
    return attributes;
  }

  std::string reference(const std::string& target, const Scope& scope) {
    const Definition found = scope.element(target);
    if (!isIn(kOtherElements, found.node.name()))
      fail(target + " is no gradient, pattern, clip, mask or filter");
    // The element is drawn first and then defined by its text, so one that comes out differently
    // under other parameters gets an id of its own.
    return define(element(found.node, scope.enter(found)));
  }

  std::string paint(const std::string& value, const Scope& scope) {
    if (value == "none" || value == "currentColor") return value;
    if (value.ends_with(')')) return gradient(value, scope);
    const auto [name, tone] = splitAtDot(value);
    const auto colour = scope.colour(name);
    if (!colour) fail("there is no colour \"" + name + "\"");
    // The flat tones are tried before the shaded ones below. Those expand to gradients of flat
    // tones, which ends the recursion: "berry.lit" becomes "lit(berry.light@.25 berry)".
    if (const auto rgb = colour->tone(tone.empty() ? "base" : tone)) return toHex(*rgb);
    if (tone == "lit") return gradient(fmt::format("lit({0}.light@.25 {0})", name), scope);
    if (tone == "down") return gradient(fmt::format("down({0}.light {0})", name), scope);
    if (tone == "round")
      return gradient(fmt::format("across({0}.soft {0}.light@.28 {0}@.8 {0}.shade)", name), scope);
    fail("there is no tone \"" + tone + "\"");
  }

  // "down(sky white/0@.8)": each stop is a paint, then perhaps its /opacity and its @offset.
  std::string gradient(const std::string& value, const Scope& scope) {
    const std::vector<std::string> words = split(value, "( ,)");
    // The name counts as a word too. Having at least three words also keeps the division for the
    // offsets below from being by 0.
    if (words.size() < 3) fail("a gradient needs two colours");
    std::string stops;
    for (std::size_t i = 1; i < words.size(); ++i) {
      std::string word = words[i];
      const auto takeSuffix = [&](char mark, double otherwise) {
        const std::size_t at = word.find(mark);
        const double number = at == word.npos ? otherwise : toNumber(word.substr(at + 1));
        word = word.substr(0, at);
        return formatNumber(number);
      };
      // The offset is taken first because it stands last: "white/0@.8" gives .8, then 0, and
      // leaves "white". The other way round, toNumber() would be handed "0@.8". Stops without an
      // offset are spread evenly: three of them lie at 0, 0.5 and 1.
      const std::string offset = takeSuffix('@', (i - 1.0) / (words.size() - 2));
      const std::string opacity = takeSuffix('/', 1);
      stops +=
          tag("stop", {{"offset", offset}, {"stop-color", paint(word, scope)}, {"stop-opacity", opacity}});
    }
    if (words[0] == "down") return define("linearGradient", R"(x2="0" y2="1")", stops);
    // An SVG linear gradient runs from left to right unless told otherwise, so this one needs no
    // attributes.
    if (words[0] == "across") return define("linearGradient", "", stops);
    if (words[0] == "glow") return define("radialGradient", "", stops);
    if (words[0] == "lit") return define("radialGradient", R"(cx=".38" cy=".28" r=".85")", stops);
    fail("there is no gradient \"" + words[0] + "\"");
  }

  std::string define(std::string_view name, std::string_view attributes, std::string_view content) {
    return define(fmt::format("<{0} {1}>{2}</{0}>", name, attributes, content));
  }

  /// Gives an element an id, once however often it is asked for, and returns the reference to it.
  std::string define(std::string markup) {
    // The text without its id is the key, so equal definitions share one. The map takes a copy of
    // it, which leaves markup free to be changed below.
    const auto [entry, isNew] = ids_.try_emplace(markup, fmt::format("d{}", ids_.size()));
    // The id goes right after the element's name, before the first blank or the closing bracket.
    if (isNew) definitions_ += markup.insert(markup.find_first_of(" >"), " id=\"" + entry->second + "\"");
    return "url(#" + entry->second + ")";
  }

  std::map<std::string, std::string> ids_;
  std::string definitions_;
};

}  // namespace

std::string drawPicture(pugi::xml_node picture, const Scope& scope) {
  // A new Drawing for each picture starts the ids at d0 again, so they are unique within one
  // picture but not between two.
  return Drawing().picture(picture, scope);
}

}  // namespace bake
