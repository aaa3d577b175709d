#include "app/mainUnit.h"

#include <QCoreApplication>
#include <QPushButton>

#include "app/aboutUnit.h"
#include "app/forms.h"
#include "app/icons.h"
#include "windows/adderUnit.h"
#include "windows/gatesUnit.h"
#include "windows/halfadder1Unit.h"
#include "windows/halfadder2Unit.h"
#include "windows/triggerUnit.h"

TmainForm* mainForm = nullptr;

namespace {

const QColor clSilver(192, 192, 192);
constexpr QPoint storedPosition(63, 168);

// The buttons in order of creation, which is also their tab order.
struct LauncherButton {
    QPushButton* TmainForm::*member;
    const char* name;
    QRect geometry;
    const char* caption;
    void (TmainForm::*click)();
};

const LauncherButton launcherButtons[] = {
    {&TmainForm::gatesButton, "gatesButton", {32, 24, 152, 32}, "Вентили", &TmainForm::gatesButtonClick},
    {&TmainForm::halfadder1Button, "halfadder1Button", {200, 24, 152, 32}, "Полусумматор v.1",
     &TmainForm::halfadder1ButtonClick},
    {&TmainForm::halfadder2Button, "halfadder2Button", {368, 23, 152, 33}, "Полусумматор v.2",
     &TmainForm::halfadder2ButtonClick},
    {&TmainForm::adderButton, "adderButton", {536, 24, 152, 33}, "Сумматор", &TmainForm::adderButtonClick},
    {&TmainForm::triggerButton, "triggerButton", {704, 24, 152, 33}, "Триггер", &TmainForm::triggerButtonClick},
    {&TmainForm::aboutBitBtn, "aboutBitBtn", {944, 24, 44, 33}, "", &TmainForm::aboutBitBtnClick},
};

constexpr int helpFontPixelHeight = 15;

} // namespace

TmainForm::TmainForm()
    : WindowFrame(QString::fromUtf8(programTitle), {1000, 80}, clSilver)
{
    move(storedPosition);
    for (const LauncherButton& b : launcherButtons) {
        auto* button = new QPushButton(QString::fromUtf8(b.caption), this);
        button->setObjectName(QLatin1String(b.name));
        button->setGeometry(b.geometry);
        connect(button, &QPushButton::clicked, this, b.click);
        this->*b.member = button;
    }

    aboutBitBtn->setIcon(helpGlyph());
    aboutBitBtn->setIconSize({16, 16});
    aboutBitBtn->setAccessibleName(QStringLiteral("О программе")); // it shows no text
    QFont helpFont = aboutBitBtn->font();
    helpFont.setPixelSize(helpFontPixelHeight);
    aboutBitBtn->setFont(helpFont);

    gatesButton->setFocus();
}

void TmainForm::FormCreate()
{
    // The outer frame goes to (10, 10): the top first, then the left.
    mainForm->move(mainForm->x(), 10);
    mainForm->move(10, mainForm->y());
}

void TmainForm::gatesButtonClick() { forms::openForm(gatesForm); }
void TmainForm::halfadder1ButtonClick() { forms::openForm(halfadder1Form); }
void TmainForm::halfadder2ButtonClick() { forms::openForm(halfadder2Form); }
void TmainForm::adderButtonClick() { forms::openForm(adderForm); }
void TmainForm::triggerButtonClick() { forms::openForm(triggerForm); }

void TmainForm::aboutBitBtnClick() { forms::openForm(aboutForm); }

void TmainForm::closeEvent(QCloseEvent* event)
{
    // Closing the launcher ends the program, whatever other windows are shown.
    WindowFrame::closeEvent(event);
    QCoreApplication::quit();
}
