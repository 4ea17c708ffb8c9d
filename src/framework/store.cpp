#include "framework/store.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"

namespace zq {
namespace {

using nlohmann::json;

constexpr const char* kCommonSection = "common";

// The prefix keeps a package that is called "common" out of the common section.
std::string sectionOf(std::string_view module) { return std::string("module:").append(module); }

// Builds the sections as the parser walks the text, without recursing, so that no nesting in a file can run
// the stack out. Each section is kept once it is closed: a cut or a damaged byte costs the sections it
// touches. An entry that nests deeper than the store allows is left out of its section.
class SectionReader {
 public:
  using string_t = json::string_t;

  json sections = json::object();
  bool whole = true;

  bool null() { return value(nullptr); }
  bool boolean(bool flag) { return value(flag); }
  bool number_integer(json::number_integer_t number) { return value(number); }
  bool number_unsigned(json::number_unsigned_t number) { return value(number); }
  bool number_float(json::number_float_t number, const string_t&) { return value(number); }
  bool string(string_t& text) { return value(std::move(text)); }
  bool binary(json::binary_t& bytes) { return value(std::move(bytes)); }
  bool start_object(std::size_t) { return open(json::object()); }
  bool start_array(std::size_t) { return open(json::array()); }
  bool end_object() { return close(); }
  bool end_array() { return close(); }
  bool key(string_t& name) {
    if (skippingFrom_ != 0) return true;
    if (depth_ == 2) entry_ = name;
    (depth_ == 1 ? sectionName_ : key_) = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    whole = false;
    return false;
  }

 private:
  bool value(json scalar) {
    if (skippingFrom_ != 0) return true;
    if (depth_ == 0) return whole = false;
    // A section that is no table is left out.
    if (depth_ == 1) return !(whole = false);
    place(std::move(scalar));
    return true;
  }

  bool open(json container) {
    ++depth_;
    if (skippingFrom_ != 0) return true;
    if (depth_ == 1) return container.is_object() || (whole = false);
    if ((depth_ == 2 && !container.is_object()) || depth_ > Store::kDeepest) {
      whole = false;
      skippingFrom_ = depth_;
      // Half of a value would be taken for the whole.
      dropEntry_ = depth_ > 2;
    } else if (depth_ == 2) {
      section_ = std::move(container);
      open_ = {&section_};
    } else {
      open_.push_back(place(std::move(container)));
    }
    return true;
  }

  bool close() {
    if (skippingFrom_ == depth_) {
      skippingFrom_ = 0;
    } else if (skippingFrom_ == 0 && depth_ == 2) {
      sections[sectionName_] = std::move(section_);
      open_.clear();
    } else if (skippingFrom_ == 0 && depth_ > 2) {
      open_.pop_back();
    }
    if (depth_ == 3 && dropEntry_) {
      section_.erase(entry_);
      dropEntry_ = false;
    }
    --depth_;
    return true;
  }

  // Only the innermost container grows, so the pointers to those around it hold.
  json* place(json item) {
    json& into = *open_.back();
    if (into.is_object()) return &(into[key_] = std::move(item));
    into.push_back(std::move(item));
    return &into.back();
  }

  int depth_ = 0;
  int skippingFrom_ = 0;
  std::string sectionName_, entry_, key_;
  bool dropEntry_ = false;
  json section_;
  std::vector<json*> open_;
};

SectionReader readText(std::string_view text) {
  SectionReader reader;
  if (!json::sax_parse(text, &reader)) reader.whole = false;
  return reader;
}

// The file holds one section to a line, so that a damaged line costs that section alone. Earlier stores,
// written indented, are read as JSON all the same.
std::string layout(const json& sections) {
  std::string text = "{";
  for (const auto& [name, section] : sections.items()) {
    if (text.size() > 1) text += ",\n";
    text += json(name).dump(-1, ' ', false, json::error_handler_t::replace) + ":" +
            section.dump(-1, ' ', false, json::error_handler_t::replace);
  }
  return text + "}\n";
}

// Takes every line that reads as a whole section by itself.
json salvageLines(std::string_view text) {
  json sections = json::object();
  while (!text.empty()) {
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    if (line.starts_with('{')) line.remove_prefix(1);
    if (line.ends_with(',')) line.remove_suffix(1);
    for (const std::string_view body : {line, line.substr(0, line.size() - line.ends_with('}'))}) {
      SectionReader reader = readText(fmt::format("{{{}}}", body));
      if (!reader.whole || reader.sections.size() != 1) continue;
      sections.update(reader.sections);
      break;
    }
  }
  return sections;
}

// How many tables and lists lie one in another, without recursing.
int depthOf(const json& value) {
  int deepest = 0;
  std::vector<std::pair<const json*, int>> waiting{{&value, 1}};
  while (!waiting.empty()) {
    const auto [item, depth] = waiting.back();
    waiting.pop_back();
    if (!item->is_structured()) continue;
    deepest = std::max(deepest, depth);
    for (const json& inner : *item) waiting.emplace_back(&inner, depth + 1);
  }
  return deepest;
}

}  // namespace

Store::Store(const std::filesystem::path& folder, engine::Journal& journal)
    : file_(folder / "store.json"), journal_(journal), sections_(std::make_unique<json>(json::object())) {
  using Status = engine::FileRead::Status;
  engine::FileRead read = engine::readLimited(file_, kLargest);
  if (read.status == Status::missing) return;
  if (read.status != Status::unreadable) {
    SectionReader reader = readText(read.contents);
    *sections_ = std::move(reader.sections);
    if (reader.whole && read.status == Status::read) return;
    // What the walk through the whole text read first stands: a line of an indented store is no section.
    json lines = salvageLines(read.contents);
    for (auto& [name, section] : lines.items()) {
      if (!sections_->contains(name)) (*sections_)[name] = std::move(section);
    }
  }
  // A file that cannot be read is set aside as a damaged one is, never taken for an empty store and
  // overwritten: its values may come back once it can be read again.
  const auto aside = engine::setAside(file_);
  saves_ = aside.has_value();
  engine::log::warning("{} is damaged; {}; readable sections kept: {}", file_.string(),
                       aside ? "set aside as " + aside->string()
                             : std::string("it could not be set aside, so nothing is saved over it"),
                       sections_->size());
  // What was kept outlasts the run even if nothing is changed.
  if (saves_) save(layout(*sections_));
}

Store::~Store() = default;

bool Store::getBool(std::string_view key) const {
  const json* value = find(key);
  return value && *value == true;
}

void Store::setBool(std::string_view key, bool value) {
  set(key, value);
  if (value) journal_.note("flag", key);
}

json Store::getTable(std::string_view key) const {
  const json* value = find(key);
  return value && value->is_structured() ? *value : json();
}

void Store::setTable(std::string_view key, json table) { set(key, std::move(table)); }

void Store::clearModuleUStore(std::string_view id) {
  if (sections_->erase(sectionOf(id)) > 0) save(layout(*sections_));
}

void Store::clearUStore() {
  sections_->clear();
  save(layout(*sections_));
}

std::string Store::currentSection() const { return common_ ? kCommonSection : sectionOf(module_); }

const json* Store::find(std::string_view key) const {
  const auto section = sections_->find(currentSection());
  if (section == sections_->end()) return nullptr;
  const auto value = section->find(key);
  return value == section->end() ? nullptr : &*value;
}

void Store::set(std::string_view key, json value) {
  // The file nests the value two deep, in itself and in its section.
  if (depthOf(value) + 2 > kDeepest) {
    journal_.error(fmt::format("{} is not stored: it is nested deeper than {}", key, kDeepest - 2));
    return;
  }
  const std::string section = currentSection();
  const bool hadSection = sections_->contains(section);
  json& values = (*sections_)[section];
  const bool hadValue = values.contains(key);
  json& slot = values[std::string(key)];
  json earlier = std::exchange(slot, std::move(value));

  std::string text = layout(*sections_);
  if (text.size() <= kLargest) return save(text);
  // A store that could not be read back must not be written; the value is refused instead.
  journal_.error(fmt::format("{} is not stored: the store would pass {} bytes", key, kLargest));
  if (hadValue) {
    slot = std::move(earlier);
  } else if (hadSection) {
    values.erase(std::string(key));
  } else {
    sections_->erase(section);
  }
}

void Store::save(const std::string& text) const {
  if (!saves_) {
    journal_.error("the store is not saved, so as to keep the file that could not be read");
  } else if (!engine::writeFile(file_, text)) {
    journal_.error("the store could not be saved");
  }
}

}  // namespace zq
