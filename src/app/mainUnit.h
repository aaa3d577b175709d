#pragma once

#include "widgets/windowFrame.h"

#include <QRect>

class QPushButton;

// The program's title: the launcher's caption and the first line of the About window.
inline constexpr char programTitle[] = "Кварбит";

// The launcher: one button per circuit window, as the list of circuit windows gives them,
// and a help button for the About window. Closing it ends the program.
class TmainForm : public WindowFrame {
public:
    TmainForm();

    void FormCreate();

    void aboutBitBtnClick();

    // The circuit windows' buttons are named as their list gives them: gatesButton and so on.
    QPushButton* aboutBitBtn = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TmainForm* mainForm;

// The help button stands a gap after the last circuit window's button, and the launcher's
// client area ends a margin after it: a button added to the list moves both.
struct LauncherLayout {
    QRect helpButton;
    QSize size;
};
LauncherLayout launcherLayoutAfter(QRect lastButton);
