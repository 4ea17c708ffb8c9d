#include "engine/core/files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

// Paintings and the store are both saved this way.
TEST(Files, AKillInTheMiddleOfSavingLeavesAWholeFile) {
  const Path folder = Path(testing::TempDir()) / ("killed-" + std::to_string(getpid()));
  const Path file = folder / "painting.png";
  const std::string earlier(1 << 20, 'a'), later(3 << 20, 'b');
  ASSERT_TRUE(writeFile(file, earlier));

  for (int round = 0; round < 30; ++round) {
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    for (bool odd = true; saver == 0; odd = !odd) writeFile(file, odd ? later : earlier);
    usleep(500 + 700 * round);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    const auto found = readFile(file);
    EXPECT_TRUE(found == earlier || found == later) << "round " << round;
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
