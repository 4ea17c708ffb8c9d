#include "bake/names.h"

#include <fmt/format.h>

#include <regex>

#include "bake/rig/rig_baker.h"
#include "bake/sheet/sheets.h"

namespace bake {
namespace {

bool isIdentifier(const std::string& name) {
  static const std::regex identifier("[A-Za-z_][A-Za-z0-9_]*");
  return std::regex_match(name, identifier);
}

// A rig may call a bone "float"; its constant is then float_.
std::string constantOf(const std::string& name) {
  static constexpr std::string_view kKeywords =
      " alignas alignof and and_eq asm auto bitand bitor bool break case catch char char8_t char16_t char32_t"
      " class compl concept const consteval constexpr constinit const_cast continue co_await co_return "
      "co_yield"
      " decltype default delete do double dynamic_cast else enum explicit export extern false float for "
      "friend"
      " goto if inline int long mutable namespace new noexcept not not_eq nullptr operator or or_eq private"
      " protected public register reinterpret_cast requires return short signed sizeof static static_assert"
      " static_cast struct switch template this thread_local throw true try typedef typeid typename union"
      " unsigned using virtual void volatile wchar_t while xor xor_eq ";
  return kKeywords.find(" " + name + " ") == std::string_view::npos ? name : name + "_";
}

// "jelly/jellyopen/lid/1.png" is jelly's jellyopen_lid_1: each character that is no letter or digit becomes
// `within`, and each "/" one "_". `within` is "__" only where "_" would give two paths one name.
std::string pictureName(std::string_view path, std::string_view within = "_") {
  std::string name;
  for (const char letter : path.substr(path.find('/') + 1, path.rfind('.') - path.find('/') - 1)) {
    if (std::isalnum(static_cast<unsigned char>(letter))) {
      name += letter;
    } else {
      name += letter == '/' ? "_" : within;
    }
  }
  return std::isdigit(static_cast<unsigned char>(name.front())) ? "_" + name : constantOf(name);
}

}  // namespace

std::string constants(std::string_view space, std::string_view type, const std::set<std::string>& names) {
  std::string code = fmt::format("namespace {} {{\n", space);
  for (const std::string& name : names) {
    if (isIdentifier(name))
      code += fmt::format("inline constexpr engine::{} {}{{\"{}\"}};\n", type, constantOf(name), name);
  }
  return code + "}\n";
}

std::map<std::string, std::string> nameHeaders(const Assets& assets) {
  const Sheets sheets(assets);
  std::map<std::string, std::map<std::string, std::set<std::string>>>
      claims;  // By owner and name, the paths.
  for (const Source* source : assets.endingIn(".svg")) {
    for (const Picture& picture : sheets.pictures(*source)) {
      const std::string owner = picture.path.substr(0, picture.path.find('/'));
      if (owner.size() == picture.path.size() || !isIdentifier(owner)) continue;
      claims[owner][pictureName(picture.path)].insert(picture.path);
    }
  }
  std::map<std::string, std::map<std::string, std::string>> pictures;  // By owner, the path of each name.
  for (const auto& [owner, names] : claims) {
    std::map<std::string, std::set<std::string>> strict;  // Of the paths that shared a name.
    for (const auto& [name, paths] : names) {
      if (paths.size() == 1) {
        pictures[owner][name] = *paths.begin();
        continue;
      }
      for (const std::string& path : paths) strict[pictureName(path, "__")].insert(path);
    }
    // One that is still shared, or taken, keeps to text.
    for (const auto& [name, paths] : strict) {
      if (paths.size() == 1) pictures[owner].emplace(name, *paths.begin());
    }
  }
  std::map<std::string, std::string> code = rigNames(assets, sheets);
  for (const auto& [owner, names] : pictures) {
    // Inside a chain, pictures:: finds the chain's own first and then the common ones.
    const bool isCommon = owner == "common";
    std::string body;
    for (const auto& [name, path] : names)
      body += fmt::format("inline constexpr engine::PictureName {}{{\"{}\"}};\n", name, path);
    code[owner] += fmt::format("\nnamespace nibbleton{}::pictures {{\n{}{}}}\n", isCommon ? "" : "::" + owner,
                               isCommon ? "" : "using namespace nibbleton::pictures;\n", body);
  }
  std::map<std::string, std::string> headers;
  for (const auto& [owner, text] : code) {
    const bool seesCommon = owner != "common" && pictures.contains("common");
    headers[owner] = fmt::format("// Made by bake from assets/{}.\n#pragma once\n\n#include \"{}\"\n{}",
                                 owner, seesCommon ? "names/common.h" : "engine/skeleton/names.h", text);
  }
  return headers;
}

}  // namespace bake
