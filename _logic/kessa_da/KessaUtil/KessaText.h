#pragma once
// Small text tests the rules and classes share.

#include <initializer_list>
#include <string>

// Whether the value equals one of the texts exactly.
bool KessaOneOf(const std::string& value, std::initializer_list<const char*> texts);
