#pragma once
// The manufacturer-logic bases: CPO_JT for components, CPO_MASTERPO for master objects (with the print polyline)
// and CPO_GA_MASTERPO for base-and-attachment masters (with side thicknesses and neighbour links). Their default
// evaluations are the host's own; the plug-ins' bases call them directly. A master's default drop declines (the host
// then puts the object where it was dropped); a base-and-attachment master's is the base-and-attachment drop.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "qx/core/CGraphicObject.h"
#include "qx/core/CPO_QX.h"

class CPO_JT : public CPO_QX {
 public:
  // The host's default component evaluation: runs the children.
  void Run() override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
  // The insert mode of the master of the component's fitting (1: the master insert mode). Recorded; the answer set
  // under "GetFittingMasterInsertmode", default 0.
  long GetFittingMasterInsertmode();
};

class CPO_MASTERPO : public CPO_QX {
 public:
  // The host's default master evaluation: runs the children.
  void Run() override;
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
  long EvaluateData4Print(CQxExportViewData* view, double matrix[4][4]) override;
  CPolyline& GetPrintPolyline() { return printPolyline_; }
  const CPolyline& GetPrintPolyline() const { return printPolyline_; }
  // Two values of the master base whose meaning lies with the host's own placement; kept as written and listed
  // in the object's members ("memberDouble1", "memberDouble2") once written, 0.0 before.
  void SetMemberDouble1(double v) { memberDouble1_ = v; }
  void SetMemberDouble2(double v) { memberDouble2_ = v; }
  double GetMemberDouble1() const { return memberDouble1_.value_or(0.0); }
  double GetMemberDouble2() const { return memberDouble2_.value_or(0.0); }
  void CollectMembers(std::vector<std::pair<std::string, double>>& out) const override;

 private:
  CPolyline printPolyline_;
  std::optional<double> memberDouble1_;
  std::optional<double> memberDouble2_;
};

class CPO_GA_MASTERPO : public CPO_MASTERPO {
 public:
  void Run() override;
  // The host's default drop of a base-and-attachment master: the base-and-attachment drop
  // (CJtAlignAndDrop::GA_SetAlignByDrop) with its side thicknesses and its align group (string 10901).
  bool SetAlignByDrop(long mode, double matrix[4][4]) override;
  void CollectMembers(std::vector<std::pair<std::string, double>>& out) const override;

  double GetAussenseitenStaerke() const { return outerSide_; }
  double GetMittelseitenStaerke() const { return middleSide_; }
  void SetAussenseitenStaerke(double v) { outerSide_ = v; }
  void SetMittelseitenStaerke(double v) { middleSide_ = v; }
  CPO_GA_MASTERPO* GetNachbarLinks() const;
  CPO_GA_MASTERPO* GetNachbarRechts() const;
  // Whether the master has a right base-and-attachment neighbour.
  bool NachbarRechts() const;
  void ErstelleSeiteLinks(bool on);
  void ErstelleSeiteRechts(bool on);
  // The named side child under the key pair (a geometry part whose graphic name, 1000, is the name): a board of the
  // outer side thickness over the master's depth and height, outside its left or right face. Marks the side as made
  // and records the call with its key pair, name and flag; null when the host hands back no child.
  CPO_QX* ErstelleSeiteLinks(long mainKey, long subKey, const std::string& name, bool flag);
  CPO_QX* ErstelleSeiteRechts(long mainKey, long subKey, const std::string& name, bool flag);
  void SetGAVerhaltensbit(long bits) { behaviourBits_ = bits; }
  long GetGAVerhaltensbit() const { return behaviourBits_; }
  void SetDachAbstandSeitlich(double v) { roofSideDistance_ = v; }
  void SetDachschraegenVerwalten(bool on) { manageRoofSlopes_ = on; }
  void SetPreventRedBoxCreation(bool on) { preventRedBoxes_ = on; }
  bool GetPreventRedBoxCreation() const { return preventRedBoxes_; }

 private:
  double outerSide_ = 0.0;
  double middleSide_ = 0.0;
  long behaviourBits_ = 0;
  double roofSideDistance_ = 0.0;
  bool manageRoofSlopes_ = false;
  bool preventRedBoxes_ = false;
  bool sideLeft_ = false;
  bool sideRight_ = false;
};
