// libFuzzer entry of the scene-file fuzz target (built by scripts/fuzz.sh).

#include "fuzz/SceneFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  scene_fuzz::runSceneInput(data, size);
  return 0;
}
