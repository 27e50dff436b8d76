#pragma once
// Inside the renderer only.
#include "qt/form_renderer.h"

namespace plenivar::qt {

// Marks model-to-widget work, so that the focus and change events it causes
// are not taken for the user's.
class FormRenderer::SyncScope {
 public:
  explicit SyncScope(FormRenderer& r) : r_(r) { ++r_.syncing_; }
  ~SyncScope() { --r_.syncing_; }
  SyncScope(const SyncScope&) = delete;
  SyncScope& operator=(const SyncScope&) = delete;

 private:
  FormRenderer& r_;
};

}  // namespace plenivar::qt
