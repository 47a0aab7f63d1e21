#pragma once
// The planhost command line: `planhost run FILE [--json] [--plugin-dir DIR]`. Loads the scenario, the plug-ins
// (next to the program unless --plugin-dir names their folder) and runs the scenario on a fresh scene. The whole
// output is built before anything is printed, so a failure leaves stdout empty: it prints one message
// "planhost: <file>: <field>: <problem>" on err and answers exit code 2. Success answers 0.

#include <ostream>
#include <string>
#include <vector>

// args are the command-line arguments after the program name.
int RunPlanhost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
