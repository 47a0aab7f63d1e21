#include "CgiQxpExport.h"

void CgiLoopCreateQxps() {}
