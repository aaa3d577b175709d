#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The program's icon: an AND gate symbol drawn on a square of 48 units, on a transparent
// background. One drawing serves every size: the windows' icons, the About picture and the
// icon files made at build time.
void paintProgramIcon(QPainter& painter, qreal size);
QImage programIconImage(int pixels);
QIcon programIcon(); // drawn afresh at whatever size and device pixel ratio is asked of it

// The help glyph of the launcher's help button: a blue disc with a white question mark, drawn
// on a square of 16 units.
void paintHelpGlyph(QPainter& painter, qreal size);
QImage helpGlyphImage(int pixels);
QIcon helpGlyph();
