#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/files.h"
#include "engine/core/journal.h"

namespace zq {

/// The codes that have a text table.
inline constexpr std::array<std::string_view, 20> kTableCodes{"ar", "base", "cn", "de", "default", "en", "es",
                                                              "fr", "hi",   "hu", "id", "in",      "ja", "ko",
                                                              "pt", "ru",   "th", "vi", "zh",      "zht"};

/// The interface texts, by key. A table is read when it is first needed.
class Texts {
 public:
  using Table = std::map<std::string, std::string, std::less<>>;

  /// `folder` holds the tables.
  Texts(engine::Path folder, const engine::Journal& journal)
      : folder_(std::move(folder)), journal_(journal) {}

  /// The code comes from the host and ends up in a file name, so one without a table means English.
  void setLanguage(std::string_view code);
  std::string_view language() const { return language_; }

  /// The text in the current language, else in English, else the key itself.
  std::string get(std::string_view key);
  /// Just the current language's own texts.
  const Table& table() { return load(language_); }

 private:
  static constexpr std::string_view kDefaultLanguage = "en";

  const Table& load(std::string_view code);

  engine::Path folder_;
  const engine::Journal& journal_;
  std::string_view language_ = kDefaultLanguage;
  std::map<std::string_view, Table> tables_;
};

}  // namespace zq
