// The review SDK: request and launch complete after their delays with the configured error codes; the
// store's dialog stays on the screen until the player closes it.

#include <gtest/gtest.h>

#include "platform/engine/World.h"
#include "platform/review/ReviewSdk.h"

namespace {

class ReviewSdkTest : public ::testing::Test {
 protected:
  // Moves the world on by 0.125 s a frame, so frames(2) is 0.25 s and frames(8) is 1 s. The counts
  // in the tests must cover the SDK's delays: a longer delay there needs more frames here.
  void frames(int count) {
    for (int i = 0; i < count; ++i) world.step(0.125f);
  }
  engine::World world;
  // The world takes ownership of the SDK; this reference and the manager built on it rely on that,
  // so world is declared first.
  review::ReviewSdk& sdk = world.install(std::make_unique<review::ReviewSdk>(world));
  review::ReviewManager manager{sdk};
};

struct ErrorCase {
  review::ReviewErrorCode request;
  review::ReviewErrorCode launch;
  // Dialogs expected after the launch, 0 or 1; the test also reads 1 as a dialog still open.
  int dialogs;
};

class ReviewErrors : public ReviewSdkTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ReviewErrors, CodesComeBackAsConfigured) {
  sdk.settings().requestError = GetParam().request;
  sdk.settings().launchError = GetParam().launch;
  auto request = manager.requestReviewFlow();
  EXPECT_FALSE(request->isDone());
  frames(2);
  ASSERT_TRUE(request->isDone());
  EXPECT_EQ(request->error(), GetParam().request);
  // Launched even when the request failed: after noStore the launch ends in badReviewInfo, though
  // the row's launch error is none.
  auto launch = manager.launchReviewFlow(request->result());
  frames(8);
  ASSERT_TRUE(launch->isDone());
  EXPECT_EQ(launch->error(), GetParam().request == review::ReviewErrorCode::none
                                 ? GetParam().launch
                                 : review::ReviewErrorCode::badReviewInfo);
  EXPECT_EQ(sdk.dialogsShown(), GetParam().dialogs);
  // A dialog the store shows stays on the screen until the player closes it.
  EXPECT_EQ(sdk.dialogOpen(), GetParam().dialogs == 1);
  // closeDialog tells whether there was a dialog to close, so the second call below returns false
  // in every row.
  EXPECT_EQ(sdk.closeDialog(), GetParam().dialogs == 1);
  EXPECT_FALSE(sdk.dialogOpen());
  EXPECT_FALSE(sdk.closeDialog());
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ReviewErrors,
    ::testing::Values(ErrorCase{review::ReviewErrorCode::none, review::ReviewErrorCode::none, 1},
                      ErrorCase{review::ReviewErrorCode::noStore, review::ReviewErrorCode::none, 0},
                      ErrorCase{review::ReviewErrorCode::none, review::ReviewErrorCode::launchFailed, 0}));

TEST_F(ReviewSdkTest, ReviewInfoLaunchesOnce) {
  auto request = manager.requestReviewFlow();
  frames(2);
  // Both launches use the same result with no frame between them: the first call gets the flow,
  // the second badReviewInfo.
  auto first = manager.launchReviewFlow(request->result());
  auto second = manager.launchReviewFlow(request->result());
  frames(8);
  EXPECT_EQ(first->error(), review::ReviewErrorCode::none);
  EXPECT_EQ(second->error(), review::ReviewErrorCode::badReviewInfo);
  EXPECT_EQ(sdk.dialogsShown(), 1);
}

TEST_F(ReviewSdkTest, TheDialogComesUpAsTheFlowStarts) {
  auto request = manager.requestReviewFlow();
  frames(2);
  EXPECT_FALSE(sdk.dialogOpen()) << "a request shows nothing";
  // No frame passes before the check, so the dialog has to open inside this call and not when the
  // flow completes.
  manager.launchReviewFlow(request->result());
  EXPECT_TRUE(sdk.dialogOpen());
  frames(20);
  EXPECT_TRUE(sdk.dialogOpen()) << "the flow's end leaves it to the player";
}

}  // namespace
