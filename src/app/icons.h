#pragma once

#include <QIcon>
#include <QImage>

class QPainter;

// The program's icon: an AND gate symbol drawn on a square of 48 units, on a transparent
// background. One drawing serves every size: the windows' icons, the About picture and the
// icon files made at build time.
void paintProgramIcon(QPainter& painter, qreal size);
QImage programIconImage(int pixels);
QIcon programIcon(); // drawn at whatever size and device pixel ratio is asked of it

// The sizes a window's icon offers the window manager. The build draws the program icon at
// each of them into programIconFile(), one after the other as the raw bytes of
// QImage::Format_ARGB32_Premultiplied, and the program carries that file as the resource
// ":/programIcon.argb": its first window shows without a drawing to wait for.
inline constexpr int windowIconSizes[] = {16, 24, 32, 48, 64, 128};
QByteArray programIconFile();

// The help glyph of the launcher's help button: a blue disc with a white question mark, drawn
// on a square of 16 units.
void paintHelpGlyph(QPainter& painter, qreal size);
QImage helpGlyphImage(int pixels);
QIcon helpGlyph();
