#pragma once

#include <string>

#include "framework/package.h"

namespace drive {

/// "testcourse", a small course that exercises the shell's course road and is in no shipped program. The
/// field "entrance" of `launchRecord` varies its entrance table (docs/testing.md).
zq::Package testCourse(const std::string& launchRecord);

}  // namespace drive
