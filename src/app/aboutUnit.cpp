/*
 * Builds the About window from a table of controls. The TaboutForm constructor walks the rows in
 * order, and createControl turns each into a widget placed by its row's geometry. Each widget's
 * client area is remembered under the row's name, so that later rows can name it as their parent;
 * a group box therefore has to come before its children. Every widget made is also handed to
 * keepForZoom.
 */
#include "app/aboutUnit.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QPainter>

#include "app/buildSettings.h"
#include "app/icons.h"
#include "app/mainUnit.h"
#include "widgets/accessible.h"
#include "widgets/groupBox.h"

// Null until forms::openForm first creates the window, and null again after forms::destroyForms.
TaboutForm* aboutForm = nullptr;

namespace {

enum class Kind { GroupBox, Label, Picture };
enum class Sizing { Fixed, ToContents };

struct Face {
    const char* family;
    int pixelHeight;
    bool italic;
    QColor colour;
};

const Face titleFace{"Monotype Corsiva", 27, true, QColor(0, 85, 0)};
const Face addressFace{"DejaVu Serif", 21, false, Qt::black};

struct Control {
    const char* name;
    Kind kind;
    const char* parent; // nullptr: the window itself
    QRect geometry;     // a control sized to its contents keeps only the position
    Sizing sizing;
    QString text;
    const Face* face; // nullptr: the system's user-interface font
    bool wordWrap;
};

// A group box's children sit in its client area: inside the etched frame, below the
// caption line. A child wider than the client area is cut off at its inner edge.
constexpr QMargins groupBoxFrame(2, 16, 2, 2);

// The program's icon, drawn at the device pixel ratio of the screen the window is on.
class IconPicture final : public QWidget {
public:
    using QWidget::QWidget;
    // adjustSize in place() takes its size from here, since the picture's row is sized to
    // contents.
    QSize sizeHint() const override { return {iconSize, iconSize}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        icon_.paint(&p, rect());
    }

private:
    static constexpr int iconSize = 48;
    const QIcon icon_ = programIcon();
};

// Both pointers are the same widget except for a group box, whose children go into an inner
// widget.
struct Created {
    QWidget* control;
    QWidget* clientArea; // where the control's children go
};

void place(QWidget* control, const Control& c)
{
    control->setGeometry(c.geometry);
    // adjustSize keeps the position just set and replaces the size, so the 145 by 25 given for
    // Label3 does not last.
    if (c.sizing == Sizing::ToContents)
        control->adjustSize();
}

Created createControl(const Control& c, QWidget* parent)
{
    if (c.kind == Kind::GroupBox) {
        auto* box = new widgets::GroupBox(QString(), parent);
        box->setGeometry(c.geometry);
        auto* clientArea = new QWidget(box);
        // For GroupBox1, 287 by 112, this gives an area 283 by 94 at (2, 16) within the box.
        // Label2 starts at 14 and is 279 wide, so it would end at 293 and loses its last 10 pixels
        // at the inner edge.
        clientArea->setGeometry(box->rect().marginsRemoved(groupBoxFrame));
        return {box, clientArea};
    }
    if (c.kind == Kind::Picture) {
        auto* picture = new IconPicture(parent);
        widgets::setAccessibleRole(picture, QAccessible::Graphic);
        picture->setAccessibleName(QStringLiteral("Значок программы"));
        picture->setAccessibleDescription(
            QStringLiteral("Условное обозначение элемента И: два входа слева, выход справа."));
        place(picture, c);
        return {picture, picture};
    }
    auto* label = new QLabel(parent);
    // A QLabel centres its text vertically by default; in a label of fixed height the text has to
    // start at the top.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setText(c.text);
    label->setWordWrap(c.wordWrap);
    if (c.face) {
        QFont font(QLatin1String(c.face->family));
        font.setPixelSize(c.face->pixelHeight);
        font.setItalic(c.face->italic);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, c.face->colour);
        label->setPalette(palette);
    }
    // Comes after the text, wrapping and font, because a label sized to its contents is measured
    // from them.
    place(label, c);
    return {label, label};
}

} // namespace

TaboutForm::TaboutForm()
    : WindowFrame(QStringLiteral("О программе"), {415, 262}, QGuiApplication::palette().color(QPalette::Button))
{
    widgets::setAccessibleRole(this, QAccessible::Dialog);
    const QString title = QString::fromUtf8(programTitle);
    const Control controls[] = {
        {"GroupBox1", Kind::GroupBox, nullptr, {96, 88, 287, 112}, Sizing::Fixed, {}, nullptr, false},
        {"Label2", Kind::Label, "GroupBox1", {14, 8, 279, 48}, Sizing::Fixed,
         QStringLiteral("Описание программы, исходные коды, новую версию можно найти на сайте"), nullptr, true},
        {"Label3", Kind::Label, "GroupBox1", {14, 56, 145, 25}, Sizing::ToContents,
         QString::fromUtf8(webAddress), &addressFace, false},
        {"Label1", Kind::Label, nullptr, {16, 16, 368, 64}, Sizing::Fixed, title + QStringLiteral("\nv1.0 (5.2011)"),
         &titleFace, false},
        {"Label4", Kind::Label, nullptr, {16, 208, 190, 18}, Sizing::ToContents,
         QStringLiteral("Автор: команда «%1»").arg(title), nullptr, false},
        {"Image1", Kind::Picture, nullptr, {32, 105, 48, 48}, Sizing::ToContents, {}, nullptr, false},
    };

    QMap<QString, QWidget*> clientAreas;
    for (const Control& c : controls) {
        // A parent name not yet in the map gives a null parent, and the control would then be a
        // separate top-level widget instead of part of this window.
        QWidget* parent = c.parent ? clientAreas.value(QLatin1String(c.parent)) : this;
        const Created created = createControl(c, parent);
        created.control->setObjectName(QLatin1String(c.name));
        clientAreas.insert(QLatin1String(c.name), created.clientArea);
        // The picture is sized to contents too, but it has no text to measure, so it is kept by
        // layout like the fixed controls.
        const bool toText = c.kind == Kind::Label && c.sizing == Sizing::ToContents;
        keepForZoom(created.control, toText ? widgets::Sizing::toText : widgets::Sizing::layout);
        if (created.clientArea != created.control)
            keepForZoom(created.clientArea);
    }
}
