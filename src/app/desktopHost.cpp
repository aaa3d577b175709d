#include "app/host.h"

// The desktop gives the fonts and the user-interface font.
void setUpHost() {}

bool launcherEndsProgram() { return true; }
