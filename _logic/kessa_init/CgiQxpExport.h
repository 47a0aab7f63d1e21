#pragma once
// The planning-part batch export: one planning-part file per article row of the program table
// "CgiQxpArtikel_Local", each showing the article alone in the template scene "cgi.qxp" with the standard camera,
// lined up with the template's reference object, saved into a time-stamped export folder.

#include "qx/core/CPO_QX.h"
#include "qx/core/QxTypes.h"
#include "qx/tables/CQXTable.h"

// The whole export, inside the error frame (943, 1154). It ends with a message before the user's scene is touched
// when the template cannot be loaded, and quietly when the article table is missing or the template has no
// reference object. A row whose names cannot be parts of a path gets no file and no file number.
void CgiLoopCreateQxps();
// Sets the camera from the row "1" of the scene root's table 200 ("#" standing for "~"); then switches camera
// animation off.
void SetCameraFromSceneTable();
// The predefined fronts of a sliding-door wardrobe of type 4000205: the part row's "FrontID" and the complete
// article numbers of the later rows of the same key that are of "Type" "Front".
void ApplyCgiFrontDefinition(CPO_QX* object, long partIndex, const CQxVectorLong& partRows, const CQXTable* table);
