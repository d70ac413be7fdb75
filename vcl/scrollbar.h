#pragma once
// TScrollBar: a bar whose thumb sets a position within Min..Max and reports every change.
#include "vcl/controls.h"

class QScrollBar;

enum TScrollBarKind { sbHorizontal, sbVertical };

class TScrollBar : public TWinControl {
  VCL_CLASS(TScrollBar)
public:
  explicit TScrollBar(TComponent *AOwner);
  int Min() const { return min_; }
  int Max() const { return max_; }
  void SetParams(int position, int min, int max);
  int Position() const { return position_; }
  // A change from code runs OnChange too, as one by the user does.
  void setPosition(int position);
  TScrollBarKind Kind() const { return kind_; }
  void setKind(TScrollBarKind kind);
  int SmallChange = 1;
  int LargeChange = 1;
  // Runs on every change of the position: arrows, clicks beside the thumb and each step of a drag.
  TNotifyEvent OnChange;
  bool setProperty(const QString &name, const DfmValue &value) override;
  void loaded() override;

private:
  QScrollBar *bar() const;
  void sync();
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
  TScrollBarKind kind_ = sbHorizontal;
};
