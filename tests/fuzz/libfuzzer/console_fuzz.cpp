// libFuzzer entry of the console fuzz target (built by scripts/fuzz.sh).

#include "fuzz/ConsoleFuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console_fuzz::runConsoleInput(data, size);
  return 0;
}
