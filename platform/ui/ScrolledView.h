// A control that scrolls what it shows by itself (a report's viewer): the
// desktop gives it scroll bars where it asks for them and the mouse wheel.
#pragma once

namespace keldo {

class TScrolledView {
 public:
  struct Bar {
    bool shown = false;
    int position = 0;
    int max = 0;   // the last position
    int page = 0;  // what a view shows
  };
  virtual ~TScrolledView() = default;
  virtual Bar VerticalBar() const = 0;
  virtual Bar HorizontalBar() const = 0;
  // The bars' thickness, kept free of what the view shows.
  virtual int BarSize() const = 0;
  // A bar dragged or clicked.
  virtual void ScrollTo(int horizontal, int vertical) = 0;
  // The wheel turned: 120 a notch, positive away from the user.
  virtual void Wheel(int delta) = 0;
};

}  // namespace keldo
