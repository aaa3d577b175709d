#pragma once

// What differs between the program on a desktop and the program as a web page. The build
// compiles one of desktopHost.cpp and webHost.cpp.

// Called once the application object exists, before the first window.
void setUpHost();

// Whether closing the launcher ends the program. On a desktop it does; a web page ends with
// its tab, so there the launcher shows no close button and stays.
bool launcherEndsProgram();
