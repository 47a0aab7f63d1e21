#pragma once
// The loaded product data behind CQxInfoCenter, as the loader builds it and the lookups read it. Internal to the
// tables module: plug-ins use CQxInfoCenter only.

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "qx/core/QxValue.h"
#include "qx/tables/CQXTable.h"
#include "qx/tables/CQxInfoCenter.h"

// Attribute and feature values by scope (an article number or a type id in decimal).
struct QxProductValueTable {
  std::map<std::pair<std::string, long>, QxValue> attributes;
  std::map<std::pair<std::string, std::string>, QxValue> features;
};

struct QxArticleData {
  double price = 0.0;
  std::string longText;
  std::string baseModel;          // base-table item 32
  std::string baseModelOverride;  // base-table item 33
};

struct QxRangeRow1 {
  std::string result;
  double min = 0.0;
  double max = 0.0;
};

struct QxRangeRow2 {
  std::string result;
  std::string rowKey;
  double min1 = 0.0;
  double max1 = 0.0;
  double min2 = 0.0;
  double max2 = 0.0;
};

// The typed tables of one program. Maps keep the first row of a key (first match wins).
struct QxProgramData {
  std::map<std::tuple<std::string, std::string, std::string, std::string>, std::string> ctp;  // scope, column, row, sub
  std::map<long, long> finishKeys;                                                            // finish property -> key
  std::map<std::pair<long, std::string>, std::vector<std::string>> finishCatalogue;           // (key, finish) -> cells
  std::map<std::string, std::string> progInfo;
  std::vector<long> propertyKeys;
  std::map<std::pair<std::string, std::string>, std::string> ap;    // (article, item)
  std::map<std::pair<std::string, std::string>, std::string> bgap;  // (scope, name)
  std::map<std::string, QxArticleData> articles;
  QxProductValueTable values;
  std::map<std::string, std::vector<QxRangeRow1>> ranges1;  // by table suffix
  std::map<std::string, std::vector<QxRangeRow2>> ranges2;
};

struct CQxInfoCenter::Data {
  std::map<std::string, QxProgramData> programs;
  QxProductValueTable globalValues;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> texts;  // directory, key, language
  std::map<std::string, CQXTable> tables;
  std::map<std::string, std::string> tablePaths;  // table name -> file it came from

  std::optional<QxArticleData> currentArticle;
  std::string language = "DE";
  std::string priceListName;
};
