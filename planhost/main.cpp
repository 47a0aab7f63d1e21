// planhost: runs a scenario on the host stand-in with the kessa plug-ins (see PlanhostCommand.h).
#include <iostream>
#include <string>
#include <vector>

#include "PlanhostCommand.h"

int main(int argc, char** argv) {
  // The result is written piece by piece: a buffered stream keeps that cheap.
  std::ios::sync_with_stdio(false);
  return RunPlanhost(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
