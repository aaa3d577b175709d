#pragma once

// What the program sets up once the application object exists and before its first
// window: its version, the desktop entry its windows belong to, the icon every window
// shows in its title bar, Qt's own texts in Russian, and what a web page needs (app/host.h).
void setUpApplication();

// Called before the application object exists. Where no D-Bus session bus runs, tells D-Bus
// that there is none: Qt's accessibility bridge then finds none at once, instead of libdbus
// forking dbus-launch to start a bus of its own. Where a bus runs, nothing changes.
void declineSessionBusAutolaunch();
