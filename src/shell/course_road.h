#pragma once

#include <optional>
#include <string>

#include "framework/course.h"
#include "shell/launch_road.h"

namespace shell {

/// What the shell keeps of the course that was opened last.
struct CourseState {
  PackageEntry entry;
  std::optional<zq::EntranceInfo> entranceInfo;
  std::optional<std::string> umengName;
  zq::CourseFlags flags;
};

/// The road of a record whose `packageType` is "2". The entry is complete and the store is in its section.
/// Unlike the other road, it leaves the host's analytics and crash package alone.
void enterCourse(Shell& shell, const zq::Package& package, const PackageEntry& entry);

/// The entrance table of a package's game object as it is now; nothing unless it is a course with one.
std::optional<zq::EntranceInfo> entranceInfoOf(const zq::GameBase* game);

}  // namespace shell
