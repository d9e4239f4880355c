// libFuzzer entry of the model-file fuzz target (built by scripts/fuzz.sh).

#include "fuzz/ModelFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  model_fuzz::runModelInput(data, size);
  return 0;
}
