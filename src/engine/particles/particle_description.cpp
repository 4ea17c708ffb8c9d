/*
 * Turns a particle description into plist XML and back, and judges whether a system can run it.
 * Both directions walk one table of keys and fields, and an overload chosen by the field's type
 * writes or reads the value. Reading starts from the defaults, overwrites what the text names, and
 * then lets the fault check, which also uses the capacity, accept or reject the result as a whole.
 */
#include "engine/particles/particle_description.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace engine {

namespace {

using pugi::xml_node;
using Range = ParticleDescription::Range;

constexpr int kMostParticles = 4000;

// The strings are the plist keys, so a field left out here is neither saved nor loaded. `d` may be
// const, which lets writing and reading share the list.
void forEachField(auto& d, auto visit) {
  visit("pictures", d.pictures);
  visit("colours", d.colours);
  visit("burst", d.burst);
  visit("rate", d.rate);
  visit("duration", d.duration);
  visit("life", d.life);
  visit("area", d.area);
  visit("radius", d.radius);
  visit("angle", d.angle);
  visit("speed", d.speed);
  visit("gravity", d.gravity);
  visit("drag", d.drag);
  visit("sway", d.sway);
  visit("size", d.size);
  visit("rotation", d.rotation);
  visit("spin", d.spin);
  visit("scale", d.scale);
  visit("opacity", d.opacity);
  visit("aligned", d.aligned);
  visit("flutter", d.flutter);
  visit("additive", d.additive);
  visit("positioning", d.positioning);
}

void write(xml_node to, double value) { to.append_child("real").text().set(value, 6); }
void write(xml_node to, bool value) { to.append_child(value ? "true" : "false"); }
void write(xml_node to, int value) { to.append_child("integer").text() = value; }
void write(xml_node to, const std::string& value) { to.append_child("string").text() = value.c_str(); }
// Packs red, green and blue and drops the alpha: 255, 128, 0 becomes 16744448.
void write(xml_node to, Color value) { write(to, value.r << 16 | value.g << 8 | value.b); }
void write(xml_node to, Positioning value) { write(to, static_cast<int>(value)); }
template <class T>
void write(xml_node to, const std::vector<T>& values) {
  const xml_node array = to.append_child("array");
  for (const T& value : values) write(array, value);
}
void write(xml_node to, Range value) { write(to, std::vector{value.low, value.high}); }
void write(xml_node to, Vec2 value) { write(to, std::vector{value.x, value.y}); }

// A missing node, or text that is no number, gives 0. NaN must not get through, since it would
// pass the comparisons in `fault`.
double number(xml_node from) {
  const double value = from.text().as_double();
  return std::isfinite(value) ? value : 0;
}
void read(xml_node from, double& value) { value = number(from); }
void read(xml_node from, bool& value) { value = std::string_view(from.name()) == "true"; }
void read(xml_node from, std::string& value) { value = from.child_value(); }
void read(xml_node from, Color& value) { value = Color::hex(from.text().as_uint()); }
void read(xml_node from, Positioning& value) { value = static_cast<Positioning>(from.text().as_int()); }
// An array of one number gives both ends the same value, and an empty one gives 0 to 0.
void read(xml_node from, Range& value) { value = {number(from.first_child()), number(from.last_child())}; }
void read(xml_node from, Vec2& value) { value = {number(from.first_child()), number(from.last_child())}; }
template <class T>
void read(xml_node from, std::vector<T>& values) {
  values.clear();
  for (const xml_node item : from) read(item, values.emplace_back());
}

}  // namespace

std::size_t ParticleDescription::capacity() const {
  // Emission longer than the longest life adds nothing, as the first particles are gone by then.
  // With burst 10, rate 20, duration 0.5 and a longest life of 2, the sum is 10 + 20 * 0.5 + 1 =
  // 21, plus one tick's worth.
  const Seconds overlap = duration > 0 ? std::min(duration, life.high) : life.high;
  // The upper bound lies one above the limit, so that `fault` can still tell too many from just
  // enough.
  return static_cast<std::size_t>(
      std::clamp(burst + rate * (overlap + kTick) + 1, 0.0, kMostParticles + 1.0));
}

std::string ParticleDescription::fault() const {
  if (pictures.empty()) return "it has no picture";
  if (colours.empty() || scale.empty() || opacity.empty()) return "a list is empty";
  if (std::min({burst, rate, duration, drag}) < 0) return "burst, rate, duration and drag cannot be negative";
  if (burst < 1 && rate == 0) return "it needs a burst or a rate";
  // Drawing divides age by life, so a life of 0 must not occur.
  if (life.low <= 0 || life.high < life.low) return "its life must be a rising range above 0";
  if (capacity() > kMostParticles)
    return "it has over " + std::to_string(kMostParticles) + " particles at once";
  return {};
}

std::string ParticleDescription::toPlist() const {
  pugi::xml_document document;
  xml_node plist = document.append_child("plist");
  plist.append_attribute("version") = "1.0";
  xml_node dict = plist.append_child("dict");
  forEachField(*this, [&](const char* key, const auto& value) {
    dict.append_child("key").text() = key;
    write(dict, value);
  });
  std::ostringstream text;
  document.save(text, " ");
  return text.str();
}

std::optional<ParticleDescription> ParticleDescription::fromPlist(std::string_view text) {
  pugi::xml_document document;
  if (!document.load_buffer(text.data(), text.size())) return std::nullopt;
  ParticleDescription description;
  for (const xml_node entry : document.child("plist").child("dict").children("key")) {
    forEachField(description, [&](std::string_view key, auto& value) {
      if (key == entry.child_value()) read(entry.next_sibling(), value);
    });
  }
  if (!description.fault().empty()) return std::nullopt;
  return description;
}

}  // namespace engine
