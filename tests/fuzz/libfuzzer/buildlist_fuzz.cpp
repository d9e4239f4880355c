// libFuzzer entry of the build-list fuzz target (built by scripts/fuzz.sh).

#include "fuzz/BuildListFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  buildlist_fuzz::runBuildListInput(data, size);
  return 0;
}
