// Every input of the fuzz corpora (the seeds and any case a fuzz run found and kept) passes through
// its fuzz target's checks in the ordinary test runs too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "fuzz/BuildListFuzzInput.h"
#include "fuzz/ConsoleFuzzInput.h"
#include "fuzz/ModelFuzzInput.h"
#include "fuzz/RecordingFuzzInput.h"
#include "fuzz/SceneFuzzInput.h"

namespace {

using Target = std::function<void(const std::uint8_t*, std::size_t)>;

// Runs each file of a corpus folder through the same function that its fuzz target uses, one test
// per folder. A check that calls abort, as the build list's does, ends the whole test program
// rather than failing one test.
void runCorpus(const std::string& folder, const Target& target) {
  // The corpora are looked up beside this source file, so the source tree must be present where
  // the tests run.
  std::filesystem::path corpus = std::filesystem::path(__FILE__).parent_path() / "corpus" / folder;
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    SCOPED_TRACE(entry.path().filename().string());
    target(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ++inputs;
  }
  // Without this count a folder with no files would pass with nothing checked.
  EXPECT_GT(inputs, 0) << "the corpus folder " << folder << " is empty";
}

TEST(FuzzCorpus, EverySceneInputIsReadWithoutFault) {
  runCorpus("scenes", scene_fuzz::runSceneInput);
}

TEST(FuzzCorpus, EveryConsoleScriptRunsWithoutFault) {
  runCorpus("console", console_fuzz::runConsoleInput);
}

TEST(FuzzCorpus, EveryBuildListIsReadWithoutFault) {
  runCorpus("buildlist", buildlist_fuzz::runBuildListInput);
}

TEST(FuzzCorpus, EveryModelFileIsReadWithoutFault) {
  runCorpus("models", model_fuzz::runModelInput);
}

TEST(FuzzCorpus, EveryRecordingIsReadOrRefusedWithoutFault) {
  runCorpus("recordings", recording_fuzz::runRecordingInput);
}

}  // namespace
