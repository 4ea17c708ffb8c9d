#pragma once

#include <cstdint>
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
/// through at once. A damaged or unreadable file is set aside, and its sections that can still be read are
/// kept; if it cannot be set aside, nothing is saved over it. If the file cannot be written, the values last
/// for this run, the earlier file stays whole and the journal notes an "error".
class Store {
 public:
  /// Nesting in the file, counting the whole and each section; deeper values are refused.
  static constexpr int kDeepest = 64;
  /// The size of the file; a larger one is damaged, and a value that would make it larger is refused.
  static constexpr std::uintmax_t kLargest = std::uintmax_t(8) << 20;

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
  void save(const std::string& text) const;

  std::filesystem::path file_;
  engine::Journal& journal_;
  std::unique_ptr<nlohmann::json> sections_;
  std::string module_;
  bool common_ = true;
  bool saves_ = true;
};

}  // namespace zq
