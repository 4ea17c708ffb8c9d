/*
 * Looks texts up in JSON tables, one for each language code, which load parses on first use and
 * keeps in tables_.
 */
#include "framework/texts.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace zq {

void Texts::setLanguage(std::string_view code) {
  const auto known = std::ranges::find(kTableCodes, code);
  // Keeps the view from kTableCodes, since the text behind `code` may not outlive the call.
  language_ = known == kTableCodes.end() ? kDefaultLanguage : *known;
}

std::string Texts::get(std::string_view key) {
  for (const std::string_view code : {language_, kDefaultLanguage}) {
    const Table& texts = load(code);
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
  }
  return std::string(key);
}

const Texts::Table& Texts::load(std::string_view code) {
  // The entry is made before the parse, so a failed table is reported once and stays empty.
  const auto [entry, isNew] = tables_.try_emplace(code);
  if (!isNew) return entry->second;
  const std::string name = "lang_game_" + std::string(code) + ".json";
  try {
    nlohmann::json::parse(engine::readFile(folder_ / name).value_or("")).get_to(entry->second);
  } catch (const nlohmann::json::exception&) {
    journal_.error("missing or damaged text table " + name);
  }
  return entry->second;
}

}  // namespace zq
