#pragma once

#include <QString>

// What differs between the program on a desktop and the program as a web page. The build
// compiles one of desktopHost.cpp and webHost.cpp.

// Called once the application object exists, before the first window.
void setUpHost();

// Whether closing the launcher ends the program. On a desktop it does; a web page ends with
// its tab, so there the launcher shows no close button and stays.
bool launcherEndsProgram();

// Whether the system has manual pages (man kvarbit), which the command line's help names.
bool hasManualPages();

// Tells whoever started the program the command line's answer (standard output) or a complaint
// about it (standard error): what was refused, or a zoom not taken.
void tellCommandLine(const QString& text, bool complaint);
