#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bake/source.h"
#include "engine/core/geometry.h"

namespace bake::rig {

/// One statement of a rig: plain words in order, and "key=value" options.
struct Statement {
  Where where;
  std::vector<std::string> words;
  std::map<std::string, std::string> options;

  /// These throw an Error that names the line when what they ask for is missing or malformed.
  const std::string& word(std::size_t index, std::string_view what) const;
  double toNumber(std::string_view text) const;
  double number(const std::string& key, std::optional<double> fallback = {}) const;
  engine::Vec2 point(const std::string& key, std::optional<engine::Vec2> fallback = {}) const;
  std::string text(const std::string& key, std::string_view fallback = {}) const;
  /// A comma-separated option; empty if absent.
  std::vector<std::string> list(const std::string& key) const;
  bool has(std::string_view flag) const;
  /// Refuses the options, and the words after the first `fixedWords`, that `allowed` does not list.
  void allow(std::size_t fixedWords, std::string_view allowed) const;

  [[noreturn]] void fail(const std::string& message) const { throw Error(where, message); }
};

/// The statements of the shared gestures and then of `source`, with includes and parameters filled in.
std::vector<Statement> readScript(const Assets& assets, const Source& source);

/// A file that a statement names: beside the statement's own, else among the shared ones.
const Source& findSource(const Assets& assets, const Where& from, const std::string& name);

}  // namespace bake::rig
