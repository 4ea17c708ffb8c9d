/*
 * Opens the mixer device once with a driver that does not exist and once with SDL's dummy driver,
 * then calls it with files and handles that lead nowhere.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_device.h"

namespace engine {
namespace {

TEST(MixerDevice, IsAbsentWithoutASoundCardAndSurvivesBadFilesWithOne) {
  setenv("SDL_AUDIODRIVER", "no such driver", 1);
  EXPECT_EQ(openMixerDevice(), nullptr);

  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const auto device = openMixerDevice();
  ASSERT_NE(device, nullptr);
  // Nothing is expected of these calls except that they return.
  device->play(SoundHandle{1}, "nowhere.mp3", true, Stem::voice);
  device->setVolume(Stem::voice, 0.5F);
  device->setPaused(SoundHandle{1}, true);
  device->stop(SoundHandle{2});
  device->playMusic("nowhere.mp3");
  device->uncache();
}

}  // namespace
}  // namespace engine
