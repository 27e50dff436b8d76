#pragma once
// What several kinds of control share.
#include <QWidget>

#include "qt/adapters/control_adapter.h"

class QAbstractButton;
class QKeyEvent;

namespace plenivar::qt {

// Takes the focus by Tab when it is a tab stop, and by a click always.
class FocusableAdapter : public ControlAdapter {
 public:
  using ControlAdapter::ControlAdapter;
  void SyncFocusPolicy(ui::Control& control, QWidget& widget) const override;
};

// A button of any look whose caption is its text and its accelerator.
class CaptionedButtonAdapter : public FocusableAdapter {
 public:
  using FocusableAdapter::FocusableAdapter;
  void SyncCaption(ui::Control& control, QWidget& widget, AdapterHost& host) const override;
  bool SaysOwnCaption() const override;
  std::optional<int> AcceleratorItem(ui::Control& control,
                                     const AcceleratorMatch& matches) const override;
};

// A check box or a radio button: a click or its accelerator sets the kit's
// state, which the button then shows.
class TwoStateAdapter : public CaptionedButtonAdapter {
 public:
  TwoStateAdapter();
  QWidget* Create(ui::Control& control, QWidget* parent, AdapterHost& host) const override;
  void Sync(ui::Control& control, QWidget& widget, ui::Property property,
            AdapterHost& host) const override;
  void RunAccelerator(ui::Control& control, int item, AdapterHost& host) const override;

 protected:
  virtual QAbstractButton* MakeButton(QWidget* parent) const = 0;
  virtual bool Checked(const ui::Control& control) const = 0;
  // The user's click, as the kit takes it.
  virtual void Press(ui::Control& control) const = 0;
};

// A click released over the control runs its OnClick (labels and pictures).
bool ClickOnRelease(ui::Control& control, QWidget& watched, const QMouseEvent& mouse,
                    AdapterHost& host);

// An arrow pressed alone: whether it goes forward (down or right).
std::optional<bool> ArrowForward(const QKeyEvent& key);

}  // namespace plenivar::qt
