// The SDK's configuration from settings text, a file and the console: all or nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/ads/AdCommands.h"
#include "platform/ads/AdSdk.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/console/Console.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/World.h"

namespace {

class AdSettings : public ::testing::Test {
 protected:
  engine::World world;
  ads::AdSdk& sdk = world.install(std::make_unique<ads::AdSdk>(world));
};

TEST_F(AdSettings, SettingsTextSetsThreadDefaultsAndUnits) {
  std::string error;
  ASSERT_TRUE(sdk.applySettings(nlohmann::json::parse(R"({
      "eventThread": "main",
      "defaults": {"loadSeconds": 2.5},
      "units": {"a": {"fills": false, "errorMessage": "none left"}, "b": {"paidValue": 0, "currency": "EUR"}}})"),
                                error))
      << error;
  EXPECT_EQ(sdk.eventThread(), ads::AdEventThread::main);
  // An id that was never configured reads the defaults, here the 2.5 seconds just set.
  EXPECT_EQ(sdk.config("unknown").loadSeconds, 2.5);
  EXPECT_FALSE(sdk.config("a").fills);
  EXPECT_EQ(sdk.config("a").loadSeconds, 2.5);  // a new unit starts from the defaults
  EXPECT_EQ(sdk.config("a").error.message, "none left");
  EXPECT_EQ(sdk.config("b").paid.value, 0);
  EXPECT_EQ(sdk.config("b").paid.currencyCode, "EUR");
}

// A settings text to refuse, and a word its error must contain so that the user can find the wrong
// entry.
struct BadSettings {
  const char* text;
  const char* mentions;
};

class BadAdSettings : public AdSettings, public ::testing::WithParamInterface<BadSettings> {};

TEST_P(BadAdSettings, ChangeNothingAndSayWhy) {
  // The whole settings are compared before and after, so a change to a part the case does not name
  // is caught too.
  nlohmann::json before = sdk.settings();
  std::string error;
  EXPECT_FALSE(sdk.applySettings(nlohmann::json::parse(GetParam().text), error));
  EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
  EXPECT_EQ(sdk.settings(), before);
}

// The case with units a and b is the one that tests all or nothing: a is valid and comes first,
// yet it must not be kept once b is refused. Unknown keys such as "colour" and "speed" are errors,
// not ignored, and 1e300 is a well-formed number refused for its size.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadAdSettings,
    ::testing::Values(BadSettings{R"([1, 2])", "object"},
                      BadSettings{R"({"eventThread": "gpu"})", "eventThread"},
                      BadSettings{R"({"defaults": {"loadSeconds": -1}})", "loadSeconds"},
                      BadSettings{R"({"units": {"a": {"loadSeconds": 1}, "b": {"fills": "yes"}}})", "fills"},
                      BadSettings{R"({"units": {"a": {"colour": 1}}})", "colour"},
                      BadSettings{R"({"units": {"a": {"currency": 5}}})", "currency"},
                      BadSettings{R"({"defaults": {"loadSeconds": 1e300}})", "loadSeconds"},
                      BadSettings{R"({"speed": 1})", "speed"}));

TEST_F(AdSettings, FileThatIsNotJsonIsRefused) {
  std::filesystem::path file = std::filesystem::temp_directory_path() / "ad-settings-test.json";
  // The temporary stream closes at the end of the statement, so the text is on disk before the SDK
  // reads it.
  std::ofstream(file) << "{ not json";
  std::string error;
  EXPECT_FALSE(sdk.applySettingsFile(file, error));
  // rfind with position 0 tests for a prefix, leaving the parser's remaining words free. Column 4
  // is the "o" of "not": the parser takes the "n" for the start of null and stops at the next
  // letter.
  EXPECT_EQ(error.rfind("the ad settings file " + file.string() + ": line 1, column 4: syntax error", 0), 0u)
      << error;
  std::ofstream(file) << R"({"units": {"x": {"loadSeconds": 4}}})";
  EXPECT_TRUE(sdk.applySettingsFile(file, error)) << error;
  EXPECT_EQ(sdk.config("x").loadSeconds, 4.0);
  std::filesystem::remove(file);
  // The file is gone by now, so a missing file is refused through the same return value.
  EXPECT_FALSE(sdk.applySettingsFile(file, error));
}

class AdConsole : public AdSettings {
 protected:
  AdConsole() { ads::addAdCommands(console, sdk); }
  // Returns a copy of the lines printed by this command alone, so a result stays valid after the
  // next run.
  std::vector<std::string> run(std::string_view line) {
    output.clear();
    console.execute(line);
    return output;
  }
  engine::ComponentRegistry registry;
  std::vector<std::string> output;
  // Declared last because it is built from the registry and its callback appends to output; both
  // must exist before it and outlive it.
  console::Console console{world, registry, [this](std::string_view line) { output.emplace_back(line); }};
};

TEST_F(AdConsole, ConfiguresShowsClosesAndEarns) {
  run("ads config inter loadSeconds 0.5");
  // Comes after inter was configured: inter started from the earlier defaults and still fills,
  // while an id first seen later does not.
  run("ads config defaults fills false");
  run("ads thread main");
  EXPECT_EQ(sdk.config("inter").loadSeconds, 0.5);
  EXPECT_FALSE(sdk.config("other").fills);
  EXPECT_EQ(sdk.eventThread(), ads::AdEventThread::main);
  EXPECT_EQ(console.failures(), 0);

  auto ad = sdk.createInterstitial("inter");
  ad->load(ads::AdRequest{});
  world.step(0.5f);
  EXPECT_EQ(run("ads"), (std::vector<std::string>{"screen: none", "interstitial \"inter\": loaded",
                                                  "thread: main, queued actions: 0"}));
  ad->show();
  EXPECT_EQ(run("ads status")[0], "screen: interstitial \"inter\"");
  // An interstitial has no reward to earn, so this fails on purpose; it is the one failure counted
  // at the end.
  EXPECT_EQ(run("ads earn")[0].rfind("error: ads: ", 0), 0u);
  EXPECT_TRUE(run("ads close").empty());
  EXPECT_FALSE(sdk.screen());
  EXPECT_EQ(console.failures(), 1);
}

TEST_F(AdConsole, BadCommandsFailWithAClearLine) {
  for (const char* line : {"ads close", "ads thread gpu", "ads config inter speed 3",
                           "ads config inter loadSeconds x", "ads fly", "ads settings /no/such/file.json"}) {
    std::vector<std::string> lines = run(line);
    // Exactly one line per bad command: neither silence nor a second message is accepted.
    ASSERT_EQ(lines.size(), 1u) << line;
    EXPECT_EQ(lines[0].rfind("error: ads: ", 0), 0u) << lines[0];
  }
  // 1.0 is the delay of an untouched unit, so neither of the bad config commands for inter left a
  // change behind.
  EXPECT_EQ(sdk.config("inter").loadSeconds, 1.0);
}

}  // namespace
