#pragma once

#include <QHash>
#include <QList>
#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

#include "logic/signal.h"
#include "pictures/picture.h"
#include "widgets/diagramPanel.h"
#include "widgets/fonts.h"
#include "widgets/groupBox.h"
#include "widgets/label.h"
#include "widgets/pictureBox.h"
#include "widgets/pushButton.h"
#include "widgets/toggleInput.h"
#include "widgets/truthTable.h"
#include "widgets/valueBox.h"
#include "widgets/windowFrame.h"

// A window's layout as data: a table of its controls in the order of their creation,
// built by one call. A row gives the control's name (also its objectName), kind, parent
// (by name, or `form` for the window itself), left, top, width and height within the
// parent's client area, its settings, the window member that receives it and its handlers.
// The window class declares the members (ToggleInput* halfadder2SpeedButton1 = nullptr;)
// and the handlers (void logic();), and its constructor reads:
//
//   const Layout<Thalfadder2Form> layout = {
//       {"Panel1", Kind::diagramPanel, form, 32, 16, 448, 248},
//       {"halfadder2SpeedButton1", Kind::toggleInput, "Panel1", 16, 17, 32, 30, {.group = 1},
//        &Thalfadder2Form::halfadder2SpeedButton1, {.recompute = &Thalfadder2Form::logic}},
//       {"Label1", Kind::label, "Panel1", 360, 16, 65, 18,
//        {.caption = "Сумма (S)", .spoken = {.labels = "halfadder2sumEdit"}}},
//   };
//   build(*this, layout);
namespace widgets {

enum class Kind {
    diagramPanel,      // DiagramPanel; its client area starts 2 pixels in
    groupBox,          // GroupBox; .caption, .client, .font
    picture,           // PictureBox; .picture; takes the picture's size
    toggleInput,       // ToggleInput; .group
    framedValueBox,    // ValueBox; .signal
    framelessValueBox, // ValueBox; .signal
    label,             // Label; .caption; takes the size of its text
    truthTable,        // TruthTable; .cells
    pushButton,        // PushButton; .caption
};

// The parent of the window's own controls.
inline constexpr const char* form = nullptr;

// What a screen reader says of a control where its own text would not say it: a name and
// a sentence describing it (Russian, as all the program's text), and of a label the control
// it captions, which is then labelled by it. A silent label is left out: one that says no
// more than the name of the control beside it.
struct Spoken {
    QString name = {};
    QString description = {};
    QString labels = {}; // label: the name of the control it captions
    bool silent = false; // label
};

// Settings at creation; each kind reads its own. Designated initialisers keep this order.
struct Settings {
    QString caption = {};                       // label, group box, push button
    int group = 0;                              // toggle input: its group number (0: none)
    logic::Signal signal = logic::Signal::zero; // value box
    const pictures::Picture* picture = nullptr; // picture
    QList<QStringList> cells = {};              // truth table: the title row, then the value rows
    QSize client = {};                          // group box: the size of its client area
    Font font = {};                             // any kind: its own font, inherited by its children
    int tabOrder = -1;                          // place among its siblings' Tab stops (-1: by creation)
    Spoken spoken = {};                         // any kind
};

template <class Form>
struct Handlers {
    // Toggle input: its click handler (halfadder2SpeedButton1Click) sets its caption from its
    // new state by captionchange, then recomputes the window's value boxes by this.
    void (Form::*recompute)() = nullptr;
    void (Form::*click)() = nullptr;     // toggle input, push button
    void (Form::*mouseDown)() = nullptr; // push button, any mouse button
    void (Form::*mouseUp)() = nullptr;   // push button, any mouse button
};

// The window's typed member that receives the control; its type must suit the kind.
template <class Form>
class Member {
public:
    Member() noexcept {} // not defaulted: g++ 12 stops with an internal error on that
    template <class T>
    Member(T* Form::*member)
        : assign_([member](Form& window, QWidget* widget) {
              window.*member = qobject_cast<T*>(widget);
              Q_ASSERT_X(window.*member, qPrintable(widget->objectName()), "the member does not suit the kind");
          })
    {
    }

    void assign(Form& window, QWidget* widget) const
    {
        if (assign_)
            assign_(window, widget);
    }

private:
    std::function<void(Form&, QWidget*)> assign_;
};

template <class Form>
struct Control {
    QString name;
    Kind kind;
    QString parent;
    int left, top, width, height;
    Settings settings = {};
    Member<Form> member = {};
    Handlers<Form> on = {};
};

template <class Form>
using Layout = std::vector<Control<Form>>;

// Creates the controls of one window, one row at a time, and after the last one puts them
// in their stacking and Tab order: within a parent later above earlier, but the controls
// with a window of their own (panels, group boxes, value boxes, truth tables, push buttons)
// above pictures, toggle inputs and labels. The window keeps every control's place, to show
// it at a zoom.
class LayoutBuilder {
public:
    explicit LayoutBuilder(WindowFrame& window);

    QWidget* add(const QString& name, Kind kind, const QString& parent, QRect geometry,
                 const Settings& settings);
    void finish();

private:
    struct Placed {
        QWidget* widget;
        QPoint clientOrigin;
    };
    WindowFrame& window_;
    QHash<QString, Placed> placed_;
    std::vector<QWidget*> windowed_;
    std::vector<std::pair<int, QWidget*>> tabOrdered_;
    std::vector<std::pair<QWidget*, QString>> captions_; // a label and the control it captions
};

template <class Form>
void build(Form& window, const Layout<Form>& layout)
{
    LayoutBuilder builder(window);
    for (const Control<Form>& row : layout) {
        QWidget* widget = builder.add(row.name, row.kind, row.parent,
                                      {row.left, row.top, row.width, row.height}, row.settings);
        row.member.assign(window, widget);
        if (row.on.recompute) {
            auto* input = qobject_cast<ToggleInput*>(widget);
            QObject::connect(input, &QAbstractButton::clicked, &window, [&window, input, recompute = row.on.recompute] {
                window.captionchange(input);
                (window.*recompute)();
            });
        }
        if (row.on.click)
            QObject::connect(qobject_cast<QAbstractButton*>(widget), &QAbstractButton::clicked,
                             &window, row.on.click);
        if (row.on.mouseDown)
            QObject::connect(qobject_cast<PushButton*>(widget), &PushButton::mouseDown, &window,
                             row.on.mouseDown);
        if (row.on.mouseUp)
            QObject::connect(qobject_cast<PushButton*>(widget), &PushButton::mouseUp, &window,
                             row.on.mouseUp);
    }
    builder.finish();
}

} // namespace widgets
