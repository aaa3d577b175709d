#include "app/host.h"

#include <QApplication>
#include <QDir>
#include <QFont>
#include <QFontDatabase>

#include "app/webAccessibility.h"
#include "app/webTouch.h"

void setUpHost()
{
    // The page carries the faces the windows draw with, Debian's own DejaVu files, and uses
    // them as a Debian desktop does: DejaVu Sans at 9 points is the user-interface font (Qt
    // for WebAssembly would take Bitstream Vera Sans, which has no Cyrillic), and it stands in
    // for the About window's "Monotype Corsiva", as fontconfig has it.
    const QDir fonts(QStringLiteral(":/pageFonts"));
    for (const QString& file : fonts.entryList())
        QFontDatabase::addApplicationFont(fonts.filePath(file));
    // Debian's fontconfig hints slightly, vertically alone; Qt for WebAssembly would not hint.
    QFont font(QStringLiteral("DejaVu Sans"), 9);
    font.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(font);
    QFont::insertSubstitution(QStringLiteral("Monotype Corsiva"), QStringLiteral("DejaVu Sans"));
    mirrorAccessibleInterfaces();
    handFingersToQt();
}

bool launcherEndsProgram() { return false; }

// A page has no command line, and so no answers to give on one; what would be printed goes to
// the browser's console.
bool hasManualPages() { return false; }

void tellCommandLine(const QString& text, bool) { qWarning("%s", qPrintable(text)); }
