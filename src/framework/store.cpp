#include "framework/store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/journal.h"
#include "engine/core/log.h"

namespace zq {
namespace {

using nlohmann::json;

constexpr const char* kCommonSection = "common";

// The prefix keeps a package that is called "common" out of the common section.
std::string sectionOf(std::string_view module) { return std::string("module:").append(module); }

// A damaged file is set aside rather than overwritten, and the sections that can still be read are kept.
json readSections(const engine::Path& file) {
  const auto text = engine::readFile(file);
  if (!text) return json::object();
  json read = json::parse(*text, nullptr, false);
  json sections = json::object();
  if (read.is_object()) {
    for (auto& [name, section] : read.items()) {
      if (section.is_object()) sections[name] = std::move(section);
    }
    if (sections.size() == read.size()) return sections;
  }

  engine::Path aside = file;
  aside += ".damaged";
  std::error_code failure;
  std::filesystem::rename(file, aside, failure);
  engine::log::warning("{} is damaged ({}); readable sections kept: {}", file.string(),
                       failure ? "it could not be set aside" : "set aside as " + aside.string(),
                       sections.size());
  return sections;
}

}  // namespace

Store::Store(const std::filesystem::path& folder, engine::Journal& journal)
    : file_(folder / "store.json"),
      journal_(journal),
      sections_(std::make_unique<json>(readSections(file_))) {}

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
  if (sections_->erase(sectionOf(id)) > 0) save();
}

void Store::clearUStore() {
  sections_->clear();
  save();
}

std::string Store::currentSection() const { return common_ ? kCommonSection : sectionOf(module_); }

const json* Store::find(std::string_view key) const {
  const auto section = sections_->find(currentSection());
  if (section == sections_->end()) return nullptr;
  const auto value = section->find(key);
  return value == section->end() ? nullptr : &*value;
}

void Store::set(std::string_view key, json value) {
  (*sections_)[currentSection()][std::string(key)] = std::move(value);
  save();
}

void Store::save() const {
  engine::writeFile(file_, sections_->dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

}  // namespace zq
