#pragma once
// Placed on a scene or a panel: shows an interstitial advert whenever it starts (at once if one has
// loaded, or as soon as one loads within the advertising manager's wait).

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class Gecis : public engine::Component {
 public:
  void onStart() override;

  static void describe(engine::TypeBuilder<Gecis>& t);
};
