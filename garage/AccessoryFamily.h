#pragma once
// What sets the three accessory families apart (exhaust, bumper guard, horn): the word in their
// stored keys and the kind the shop sells them as. Everything else they share.

#include <string>
#include <string_view>

#include "core/Vocabulary.h"
#include "platform/kit/AccessoryKind.h"

struct AccessoryFamily {
  std::string_view word;    // "Exhaust": truck + word + id is the ownership key
  kit::AccessoryKind kind;  // what the shop offers

  // Ownership of variant `id` of truck `car` (3 = bought): "2Exhaust1".
  std::string ownershipKey(int car, int id) const { return compositeKey(car, word, id); }
  // The fitted variant of truck `car`: "2ExhaustID".
  std::string choiceKey(int car) const {
    return compositeKey(car, std::string(word) + std::string(Keys::fittedSuffix));
  }

  static const AccessoryFamily exhaust;
  static const AccessoryFamily guard;
  static const AccessoryFamily horn;
};

inline const AccessoryFamily AccessoryFamily::exhaust{Keys::exhaust, kit::AccessoryKind::Exhaust};
inline const AccessoryFamily AccessoryFamily::guard{Keys::guard, kit::AccessoryKind::Guard};
inline const AccessoryFamily AccessoryFamily::horn{Keys::horn, kit::AccessoryKind::Horn};
