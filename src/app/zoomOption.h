#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The one option the program reads: --zoom PERCENT shows every window that many percent of
// its size, for a projector or the back rows. Every other argument is ignored, as is the rest
// of the command line, Qt's own options among them.
struct ZoomOption {
    std::optional<int> percent; // none where the command line asks for no zoom
    QString complaint;          // why a value given was not taken, for standard error
};

inline constexpr int smallestZoomPercent = 50;
inline constexpr int largestZoomPercent = 400;

// Reads --zoom PERCENT or --zoom=PERCENT from the arguments after the program's name. A
// value that is not a whole number of percent in range is not taken, and said why.
ZoomOption readZoomOption(const QStringList& arguments);

// Makes every window that many percent of its size before the application object exists: it
// becomes Qt's scale factor for the whole program, multiplied into one the environment already
// sets, so everything is drawn afresh at that ratio, crisp. A window that no longer fits its
// screen is still shown smaller until it does.
void zoomEverything(int percent);
