#pragma once

// Screen readers on the page. Qt for WebAssembly hands nothing to the browser's accessibility
// tree, so the page keeps a mirror of the program's accessible interfaces (the same ones
// AT-SPI reads on the desktop) as HTML elements with ARIA roles, out of sight but in the
// tree: each shown window a region (a dialog where it is one), push buttons, toggle inputs as
// check boxes, value boxes as read-only text boxes that announce their changes, truth tables
// as tables with their title row as column headers, pictures as images with their
// descriptions, labels as text. It follows Qt's accessibility events, and an element that is
// clicked or activated from the tree does the interface's own action: Toggle, else Press.

// Starts the mirror; once the application object exists, before the first window.
void mirrorAccessibleInterfaces();
