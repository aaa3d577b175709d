#pragma once

// A touch that the window system cancels before the finger lifts clicks nothing. Windows
// cancels one when it takes the pointer for itself, for a gesture of the system's or for
// another window. Qt ends a cancelled touch as one that lifts, with a mouse release where the
// finger last was, which clicks the button the finger pressed if it is still over it (a
// toggle input flips, a launcher button opens its window); here the button goes up first, so
// that the release runs its release handler and clicks nothing, as a finger slid off does.
namespace widgets {

// Installs this for every window; once per process, any later call does nothing.
void cancelledTouchesClickNothing();

} // namespace widgets
