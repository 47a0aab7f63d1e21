#pragma once
// The values a MURVEN bed's Run determines in its first steps and hands to its accessory and preferred-combination
// steps; they live for one run.

#include <string>

#include "KessaUtil/KessaRecords.h"
#include "qx/core/CPO_QX.h"

// The bed's finishes, one per property row of the program's table.
struct MurvenBettFinishes {
  ActiveFinish korpus;       // "BETT_KORPUS"
  ActiveFinish absetzung;    // "BETT_ABSETZUNG"
  ActiveFinish polster;      // "BETT_POLSTER"
  ActiveFinish fuss;         // "BETT_FUSS"
  ActiveFinish sockelFarbe;  // "BETT_SOCKEL_FARBE"
  ActiveFinish griff;        // "SCHRANK_GRIFF"
};

struct MurvenBettRun {
  std::string program;
  std::string manufacturer;
  MurvenBettFinishes finishes;
  std::string typeCode1;
  std::string typeCode2;
  std::string typeCode5;
  std::string ownArticle;
  std::string prefix;
  double singleBedLimit = 0.0;
  std::string modelTag;
  std::string articleTag;
  std::string model;
  std::string article;
};
