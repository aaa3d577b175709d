#pragma once

#include <QCommandLineParser>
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
    QString refusal;                // the first unknown option or stray argument, named for
                                    // standard error with a pointer to --help; empty for none
};

inline constexpr int smallestZoomPercent = 50;
inline constexpr int largestZoomPercent = 400;

// Reads the arguments after the program's name, as addCommonOptions says. A zoom value that
// is not a whole number of percent in range is not taken, and said why: the windows keep
// their size.
CommandLine readCommandLine(const QStringList& arguments);

// Sets a parser to read options as both of Kvarbit's programs do, with one dash or two as Qt's
// are, a value after its option or joined to it by "=", and adds -h, --help and -v, --version,
// which isSet("help") and isSet("version") then tell.
void addCommonOptions(QCommandLineParser& parser);

// The first unknown option of a parsed command line as it was given ("-zom" or "--zom", without
// a value joined to it); empty where all were known.
QString firstUnknownOption(const QCommandLineParser& parser, const QStringList& arguments);

// What the program prints for --help and for --version.
QString helpText();
QString versionText();

// Makes every window that many percent of its size before the application object exists: it
// becomes Qt's scale factor for the whole program, multiplied into one the environment already
// sets, so everything is drawn afresh at that ratio, crisp. A window that no longer fits its
// screen is still shown smaller until it does.
void zoomEverything(int percent);
