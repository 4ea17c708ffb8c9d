#include "shell/course_road.h"

#include "shell/shell.h"

namespace shell {

void enterCourse(Shell& shell, const zq::Package& package, const PackageEntry& entry) {
  shell.state().launcher.initStatus = "1";
  // A course without an entrance page goes straight to its scene, which never gets the record's parameters.
  PackageEntry direct = entry;
  direct.params.reset();
  if (zq::Scene* scene = enterPackageScene(shell, package, direct)) reportShownAfter(*scene);
}

}  // namespace shell
