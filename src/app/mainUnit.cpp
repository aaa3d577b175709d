#include "app/mainUnit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

#include "app/aboutUnit.h"
#include "app/circuitWindowList.h"
#include "app/forms.h"
#include "app/host.h"
#include "app/icons.h"

TmainForm* mainForm = nullptr;

namespace {

const QColor clSilver(192, 192, 192);
constexpr QPoint storedPosition(63, 168);

constexpr int helpGap = 88;
constexpr int helpTop = 24;
constexpr QSize helpSize(44, 33);
constexpr int rightMargin = 12;
constexpr int launcherHeight = 80;

constexpr int helpFontPixelHeight = 15;

const LauncherLayout& listedLayout()
{
    static const LauncherLayout layout = launcherLayoutAfter(circuitWindowList().back().button.geometry);
    return layout;
}

} // namespace

LauncherLayout launcherLayoutAfter(QRect lastButton)
{
    const QRect help(QPoint(lastButton.right() + 1 + helpGap, helpTop), helpSize);
    return {help, {help.right() + 1 + rightMargin, launcherHeight}};
}

TmainForm::TmainForm()
    : WindowFrame(QString::fromUtf8(programTitle), listedLayout().size, clSilver, {.centred = false})
{
    move(storedPosition);
    // The buttons in order of creation, which is also their tab order.
    const auto addButton = [this](const char* name, QRect geometry, const char* caption) {
        auto* button = new QPushButton(QString::fromUtf8(caption), this);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        return button;
    };
    QPushButton* first = nullptr;
    for (const CircuitWindowEntry& w : circuitWindowList()) {
        QPushButton* button = addButton(w.button.name, w.button.geometry, w.button.caption);
        connect(button, &QPushButton::clicked, this, [&w] { w.open(); }); // gatesButtonClick and the others
        if (!first)
            first = button;
    }
    // The help button comes after the circuit windows' buttons, last in the Tab order.
    aboutBitBtn = addButton("aboutBitBtn", listedLayout().helpButton, "");
    connect(aboutBitBtn, &QPushButton::clicked, this, &TmainForm::aboutBitBtnClick);

    aboutBitBtn->setIcon(helpGlyph());
    aboutBitBtn->setIconSize({16, 16});
    aboutBitBtn->setAccessibleName(QStringLiteral("О программе")); // it shows no text
    QFont helpFont = aboutBitBtn->font();
    helpFont.setPixelSize(helpFontPixelHeight);
    aboutBitBtn->setFont(helpFont);

    for (QPushButton* button : findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        keepForZoom(button);
    first->setFocus();
    // Qt's own frames in a page draw the close button by the system menu hint, which Qt puts
    // back for as long as any button hint is set.
    if (!launcherEndsProgram())
        setWindowFlags(windowFlags() & ~(Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                                         | Qt::WindowCloseButtonHint));
}

void TmainForm::FormCreate()
{
    // The outer frame goes to (10, 10): the top first, then the left; shown smaller and moved
    // into the screen where the screen cannot hold it there.
    mainForm->move(mainForm->x(), 10);
    mainForm->move(10, mainForm->y());
    mainForm->placeOnScreens();
}

void TmainForm::aboutBitBtnClick() { forms::openForm(aboutForm); }

void TmainForm::closeEvent(QCloseEvent* event)
{
    // Closing the launcher ends the program, whatever other windows are shown; in a web page
    // the launcher stays.
    if (!launcherEndsProgram()) {
        event->ignore();
        return;
    }
    WindowFrame::closeEvent(event);
    QCoreApplication::quit();
}
