// Every input of the fuzz corpus (the seeds and any case a fuzz run found and kept) passes through
// the fuzz target's checks in the ordinary test runs too.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/SceneFuzzInput.h"

namespace {

TEST(SceneFuzzCorpus, EveryInputIsReadWithoutFault) {
  std::filesystem::path corpus = std::filesystem::path(__FILE__).parent_path() / "corpus";
  int inputs = 0;
  for (const auto& entry : std::filesystem::directory_iterator(corpus)) {
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    std::string text = bytes.str();
    SCOPED_TRACE(entry.path().filename().string());
    scene_fuzz::runSceneInput(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    ++inputs;
  }
  EXPECT_GT(inputs, 0) << "the corpus folder is empty";
}

}  // namespace
