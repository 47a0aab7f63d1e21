#pragma once
// CQXArtikelTools: the article search in the program's article-number table (one process-wide instance,
// GetArtikelTools). The table <program>-artikelnummern of the product data holds one article per row:
// column 0 the article number, 1 the class id, 2 the search key, 3 and 4 the width range, 5 and 6 the depth range,
// 7 and 8 the height range, 9 the alignment mode, 10 the hinge side, 11 the role. A row matches when its class id
// equals the caller's, its search key equals the first search text, each size lies in its range (bounds included)
// and the alignment mode, hinge side and role equal the caller's; a cell "*" (and a missing cell from column 9 on)
// matches anything. The first matching row wins.

#include <string>

class CQXArtikelTools {
 public:
  // The article number for the sizes, class and search values; "" when the table has none. The output text, when
  // given, receives the article number too.
  static std::string GetArtikelNrFromProgTable(const std::string& manufacturer, const std::string& program,
                                               double width, double depth, double height, long classId,
                                               const std::string& search1, const std::string& search2,
                                               const std::string& search3, const std::string& search4,
                                               const std::string& search5, long alignMode, const std::string& hinge,
                                               std::string* output, const std::string& role, const std::string& text2,
                                               const std::string& text3, const std::string& text4,
                                               const std::string& text5);
};

CQXArtikelTools* GetArtikelTools();
