#pragma once

#include <any>
#include <string>

namespace zq {
struct Package;
class Scene;
}  // namespace zq

namespace shell {

class Shell;

/// A package's folders and first scene, as the record's kind has settled them.
struct PackageEntry {
  std::string id;
  std::string packageFolder;
  std::string soundFolder;
  std::string sceneName;
  std::string title;
  std::string desc;
  std::any params;
};

/// The launch road: reads the host's launch record, checks it and enters the package that it names.
/// Whenever it enters nothing, the log and the host are told why.
void onEnterGame(Shell& shell);

/// What both roads end in: starts the package, stops every sound and queues the entry's scene.
/// Null, with the reason told, when the package has no such scene.
zq::Scene* enterPackageScene(Shell& shell, const zq::Package& package, const PackageEntry& entry);

void showIncompleteToast(Shell& shell, const PackageEntry& entry);

/// Has the host remove its loading view once `scene` has appeared.
void reportShownAfter(zq::Scene& scene);

}  // namespace shell
