#pragma once
// The planhost command line: `planhost run FILE [--json] [--plugin-dir DIR]`. Loads the scenario, the plug-ins
// (next to the program unless --plugin-dir names their folder) and runs the scenario on a fresh scene, in the
// scenario file's folder, so the scenario's relative paths are read from there (RunFolders.h). Nothing is
// printed before the last step has run, so bad input leaves stdout empty: it prints one message
// "planhost: <file>: <field>: <problem>" on err (control characters written as escapes) and answers exit code 2.
// The result is then written to out as it is produced. Running out of memory prints "planhost: <file>: out of
// memory" and answers exit code 3. Success answers 0.

#include <ostream>
#include <string>
#include <vector>

// args are the command-line arguments after the program name.
int RunPlanhost(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
