#pragma once
// The restart key: pressing R loads the running level again from its start.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class Reset : public engine::Component {
 public:
  void onFrame() override;

  static void describe(engine::TypeBuilder<Reset>& t);
};
