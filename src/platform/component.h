#pragma once
// Components are the named things of a form that can raise events: controls,
// menu items and timers. Every event handler receives its sender, so that
// one handler can serve several components and tell them apart.
#include <functional>
#include <string>

namespace plenivar::ui {

class Component;
using Event = std::function<void(Component& sender)>;

class Component {
 public:
  explicit Component(std::string name) : name_(std::move(name)) {}
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  const std::string& Name() const { return name_; }

 private:
  std::string name_;
};

}  // namespace plenivar::ui
