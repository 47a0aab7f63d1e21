// planhost: runs a scenario on the host stand-in with the kessa plug-ins (see PlanhostCommand.h).
#include <iostream>
#include <string>
#include <vector>

#include "PlanhostCommand.h"

int main(int argc, char** argv) {
  return RunPlanhost(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
