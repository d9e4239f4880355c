/*
 * Enters the advert and online-service components in the registry the caller passes, after the
 * advertising SDK has entered its own types in the same registry.
 */
#include "services/ServicesTypes.h"

#include "platform/ads/AdsTypes.h"
#include "platform/engine/ComponentRegistry.h"
#include "services/AdManager.h"
#include "services/GPGSendScore.h"
#include "services/GPGSign.h"
#include "services/Review.h"
#include "services/RewardManager.h"

void registerServicesTypes(engine::ComponentRegistry& registry) {
  ads::registerAdsTypes(registry);
  registry.add<AdManager>();
  registry.add<Review>();
  registry.add<GPGSign>();
  registry.add<GPGSendScore>();
  registry.add<RewardManager>();
}
