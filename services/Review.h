#pragma once
// Offers the store's in-app review dialog: a "rate" button calls RateGame, which requests a review
// flow and, when the store grants one, launches it. Whether the player rated is never known.

#include "platform/engine/Component.h"
#include "platform/engine/TypeBuilder.h"

class Review final : public engine::Component {
 public:
  static void describe(engine::TypeBuilder<Review>& t) {
    t.name("Review");
    t.about("Offers the store's in-app review dialog when the rate button is pressed.");
    t.action("RateGame", &Review::RateGame);
  }

  // Starts one request-then-launch routine; each press starts its own.
  void RateGame();

 private:
  engine::Routine requireRate();
};
