/*
 * Joins key parts without separators, so words starting with a digit could collide: 1 + "2X"
 * equals 12 + "X".
 */
#include "core/Vocabulary.h"

std::string compositeKey(std::string_view word, int number) {
  return std::string(word) + std::to_string(number);
}

std::string compositeKey(int car, std::string_view word, int number) {
  return std::to_string(car) + std::string(word) + std::to_string(number);
}

std::string compositeKey(int car, std::string_view word) {
  return std::to_string(car) + std::string(word);
}
