#pragma once

// Fingers and pens in the page. Qt's web platform takes touches from touch events and the mouse
// from pointer events, and its window frames (title bar, close button, raising) answer the mouse
// alone. So the page hands Qt each finger and pen as the mouse: a tap is a click, a double tap a
// double click, a held finger a held button, whatever the finger lands on, frames included.
// Beyond the mouse, two fingers pinch a window larger or smaller, and one finger drags a window
// that no longer fits the page by any part that is not a button. When the page turns (or the
// browser's window changes), a window that no longer fits is fitted again, unless a pinch made it
// larger than the page on purpose.
void handFingersToQt();
