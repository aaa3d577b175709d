#pragma once

#include "widgets/windowFrame.h"

class QPushButton;

// The program's title: the launcher's caption and the first line of the About window.
inline constexpr char programTitle[] = "Кварбит";

// The launcher: one button per circuit window and a help button for the About window.
// Closing it ends the program.
class TmainForm : public WindowFrame {
public:
    TmainForm();

    void FormCreate();

    void gatesButtonClick();
    void halfadder1ButtonClick();
    void halfadder2ButtonClick();
    void adderButtonClick();
    void triggerButtonClick();
    void aboutBitBtnClick();

    QPushButton* gatesButton = nullptr;
    QPushButton* halfadder1Button = nullptr;
    QPushButton* halfadder2Button = nullptr;
    QPushButton* adderButton = nullptr;
    QPushButton* triggerButton = nullptr;
    QPushButton* aboutBitBtn = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
};

extern TmainForm* mainForm;
