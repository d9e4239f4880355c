#include "services/Review.h"

#include "platform/engine/World.h"
#include "platform/review/ReviewSdk.h"

void Review::RateGame() {
  startRoutine(requireRate());
}

engine::Routine Review::requireRate() {
  review::ReviewManager manager(world().of<review::ReviewSdk>());
  auto request = manager.requestReviewFlow();
  // The waits are named objects: GCC 12 destroys a temporary awaited this way twice.
  engine::WaitUntil requested{[request] { return request->isDone(); }};
  co_await requested;
  if (request->error() != review::ReviewErrorCode::none) co_return;
  auto launch = manager.launchReviewFlow(request->result());
  engine::WaitUntil launched{[launch] { return launch->isDone(); }};
  co_await launched;
}
