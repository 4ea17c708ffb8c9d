/*
 * Lets mkdtemp fill in the X's of the name and create the folder, whose removal later ignores
 * errors.
 */
#include "drive/scratch_folder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace drive {

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "nibbleton-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // Without it remove_all could throw out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace drive
