#pragma once
// Panels, images and timers.
#include "vcl/controls.h"
#include "vcl/graphics.h"

class QTimer;
class PanelWidget;
class ImageWidget;

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TWinControl {
  VCL_CLASS(TPanel)
public:
  explicit TPanel(TComponent *AOwner);
  void setCaption(const QString &caption) override;
  TBevelCut BevelOuter() const { return bevelOuter_; }
  void setBevelOuter(TBevelCut bevel);
  bool consumesMouse() const override { return true; }
  bool setProperty(const QString &name, const DfmValue &value) override;
  TAlignment Alignment = taCenter;

protected:
  void applyColor() override;

private:
  friend class PanelWidget;
  TBevelCut bevelOuter_ = bvRaised;
};

class TImage : public TGraphicControl {
  VCL_CLASS(TImage)
public:
  explicit TImage(TComponent *AOwner);
  TPicture &Picture() { return picture_; }
  const TPicture &Picture() const { return picture_; }
  // The picture's bitmap; an empty picture gets a white bitmap of the control's size first.
  TCanvas &Canvas();
  bool Stretch = false;
  bool Center = false;
  bool Proportional = false;
  // White pixels let what lies beneath show through.
  bool Transparent = false;
  bool consumesMouse() const override { return true; }
  bool setProperty(const QString &name, const DfmValue &value) override;
  // Redraw after the picture changed.
  void Invalidate();
  // Redraw at once, before the next event is handled.
  void Refresh();

private:
  friend class ImageWidget;
  TPicture picture_;
};

class TTimer : public TComponent {
  VCL_CLASS(TTimer)
public:
  explicit TTimer(TComponent *AOwner);
  ~TTimer() override;
  bool Enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  int Interval() const { return interval_; }
  void setInterval(int ms);
  TNotifyEvent OnTimer;
  bool setProperty(const QString &name, const DfmValue &value) override;

private:
  void update();
  QTimer *timer_;
  bool enabled_ = true;
  int interval_ = 1000;
};
