// Waking the window's event loop from another thread. The window sleeps until
// input arrives; a background task that has a result for the screen calls
// wake_ui() once it has stored it, so the next frame shows it.
#pragma once

namespace kova {

// The function that interrupts the event loop's wait (safe from any thread);
// null for none (tests, `--page list`).
void set_ui_waker(void (*waker)());
void wake_ui();

}  // namespace kova
