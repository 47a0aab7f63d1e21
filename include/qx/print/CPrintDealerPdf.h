#pragma once
// CPrintDealerPdf: the host's dealer PDF print. The plug-ins only switch its total-price display; the switch is
// kept and each change is recorded (call "GesamtpreisAnzeigenMousOver").

class CPrintDealerPdf {
 public:
  void GesamtpreisAnzeigenMousOver(bool show);
  bool IsGesamtpreisAnzeigen() const { return showTotal_; }

 private:
  bool showTotal_ = true;
};

CPrintDealerPdf* GetPrintDealerPdf();
