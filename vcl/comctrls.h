#pragma once
// TUpDown: a pair of arrows tied to an edit whose text holds the position.
#include "vcl/controls.h"

class TEdit;
enum TUDBtnType { btNext, btPrev };
using TUDClickEvent = std::function<void(TComponent *Sender, TUDBtnType Button)>;

class TUpDown : public TWinControl {
  VCL_CLASS(TUpDown)
public:
  explicit TUpDown(TComponent *AOwner);
  TEdit *Associate() const { return associate_; }
  void setAssociate(TEdit *edit);
  int Min = 0;
  int Max = 100;
  int Increment = 1;
  int Position() const { return position_; }
  // Writes the position into the associated edit.
  void setPosition(int position);
  // An arrow pressed: the position moves within Min..Max, the edit follows, OnClick runs.
  void arrowClick(TUDBtnType button);
  TUDClickEvent OnClick;
  bool setProperty(const QString &name, const DfmValue &value) override;

private:
  static const Property<TUpDown> properties_[];
  TEdit *associate_ = nullptr;
  int position_ = 0;
};
