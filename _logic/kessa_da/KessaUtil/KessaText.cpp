/*
 * Compares the value with each text in turn and stops at the first exact match.
 */
#include "KessaUtil/KessaText.h"

bool KessaOneOf(const std::string& value, std::initializer_list<const char*> texts) {
  for (const char* text : texts) {
    if (value == text) return true;
  }
  return false;
}
