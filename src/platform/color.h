#pragma once
#include <cstdint>

namespace plenivar::ui {

// The colours the program uses; the system colours follow the desktop theme.
enum class Color : std::uint8_t {
  Default,  // the control's own default
  Window,
  WindowText,
  BtnFace,
  GrayText,
  ActiveCaption,
  CaptionText,
  Black,
  White,
  Yellow,
  Red,
  Gray,
  Navy,
  Blue,
  Silver,
};

}  // namespace plenivar::ui
