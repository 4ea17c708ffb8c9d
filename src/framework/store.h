#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace engine {
class Journal;
}

namespace zq {

/// The persistent key-value store: a common section, and one for each package. Every change is written
/// through at once. A damaged file reads as empty; if the file cannot be written, the values last for this
/// run and the earlier file stays whole.
class Store {
 public:
  /// Keeps its file in `folder`. Each flag that is set becomes a `flag` event in `journal`.
  Store(const std::filesystem::path& folder, engine::Journal& journal);
  ~Store();

  /// Names the package whose section `setCommon(false)` selects.
  void setModule(std::string id) { module_ = std::move(id); }
  /// Chooses where later keys are read and written. The store starts in the common section.
  void setCommon(bool common) { common_ = common; }

  /// False when unset or not a flag.
  bool getBool(std::string_view key) const;
  void setBool(std::string_view key, bool value);
  /// Null when unset or not a table.
  nlohmann::json getTable(std::string_view key) const;
  void setTable(std::string_view key, nlohmann::json table);

  /// Empties one package's section.
  void clearModuleUStore(std::string_view id);
  /// Empties every section.
  void clearUStore();

 private:
  std::string currentSection() const;
  const nlohmann::json* find(std::string_view key) const;
  void set(std::string_view key, nlohmann::json value);
  void save() const;

  std::filesystem::path file_;
  engine::Journal& journal_;
  std::unique_ptr<nlohmann::json> sections_;
  std::string module_;
  bool common_ = true;
};

}  // namespace zq
