#pragma once

// What the program sets up once the application object exists and before its first
// window: the icon every window shows in its title bar.
void setUpApplication();
