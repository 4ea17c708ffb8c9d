#pragma once

#include "shell/launch_road.h"

namespace shell {

/// The road of a record whose `packageType` is "2". The entry is complete and the store is in its section.
/// Unlike the other road, it leaves the host's analytics and crash package alone.
void enterCourse(Shell& shell, const zq::Package& package, const PackageEntry& entry);

}  // namespace shell
