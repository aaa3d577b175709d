#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The program's own command line: --zoom PERCENT shows every window that many percent of its
// size, for a projector or the back rows; --help and --version are answered without a window.
// Qt's own options (-platform, -style, -reverse and the like) are Qt's: QApplication takes
// them out of the arguments, and what it leaves is read again to find what nobody knows.
struct CommandLine {
    bool help = false;
    bool version = false;
    std::optional<int> zoomPercent; // none where no zoom is asked for or its value is not taken
    QString zoomComplaint;          // why a zoom value given was not taken, for standard error
    QString refusal; // names the first unknown option or stray argument, for standard error
};

inline constexpr int smallestZoomPercent = 50;
inline constexpr int largestZoomPercent = 400;

// Reads the arguments after the program's name. Options may start with one dash or two, as
// Qt's do; a value follows its option or is joined to it by "=". A zoom value that is not a
// whole number of percent in range is not taken, and said why: the windows keep their size.
CommandLine readCommandLine(const QStringList& arguments);

// What the program prints for --help and for --version.
QString helpText();
QString versionText();

// Makes every window that many percent of its size before the application object exists: it
// becomes Qt's scale factor for the whole program, multiplied into one the environment already
// sets, so everything is drawn afresh at that ratio, crisp. A window that no longer fits its
// screen is still shown smaller until it does.
void zoomEverything(int percent);
