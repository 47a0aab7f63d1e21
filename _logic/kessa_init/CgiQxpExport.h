#pragma once
// The planning-part batch export: one planning-part file per article row of the program table.

void CgiLoopCreateQxps();
