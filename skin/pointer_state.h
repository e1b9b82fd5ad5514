// What the left button is doing on a drawn frame, from its press to its
// release: the form skin and the caption drag both keep their state in it.
#pragma once

namespace skin {

enum class PointerState {
    Idle,           // no press of the frame's own
    Pressed,        // pressed on the body: a release there is a click
    WaitingToMove,  // pressed on the caption: a release is a click, a move a drag
    Moving,         // the window follows the pointer (or the window system moves it)
    Resizing,       // pressed on a resize strip: the window's size follows the pointer
};

}  // namespace skin
