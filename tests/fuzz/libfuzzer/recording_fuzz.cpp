// libFuzzer entry of the recording fuzz target (built by scripts/fuzz.sh).

#include "fuzz/RecordingFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  recording_fuzz::runRecordingInput(data, size);
  return 0;
}
