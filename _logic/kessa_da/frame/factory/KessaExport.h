#pragma once
// Marks the library's exported interface: the host's entry points and the rule library. Everything else in the
// library has hidden visibility.
#define KESSA_DA_EXPORT __attribute__((visibility("default")))
