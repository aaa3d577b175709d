/*
 * Turns layout rows into placed widgets. add() creates one control, applies its settings and
 * records it by name, so that later rows can use it as their parent. Work that needs the whole
 * table waits in lists until finish(), which links captions, raises the windowed controls and
 * chains the Tab stops. finish() must therefore follow the last add().
 */
#include "widgets/layout.h"

#include <algorithm>

#include "widgets/accessible.h"

namespace widgets {

namespace {

QWidget* create(Kind kind, const Settings& s, QWidget* parent)
{
    switch (kind) {
    case Kind::diagramPanel: return new DiagramPanel(parent);
    case Kind::groupBox: return new GroupBox(s.caption, parent);
    case Kind::picture:
        Q_ASSERT(s.picture);
        return new PictureBox(*s.picture, parent);
    case Kind::toggleInput: return new ToggleInput(s.group, parent);
    case Kind::framedValueBox: return new ValueBox(true, s.signal, parent);
    case Kind::framelessValueBox: return new ValueBox(false, s.signal, parent);
    case Kind::label: return new Label(s.caption, parent);
    case Kind::truthTable: return new TruthTable(s.cells, parent);
    case Kind::pushButton: return new PushButton(s.caption, parent);
    }
    // Each Kind returns above. Getting here is undefined behaviour in a release build, so a new
    // Kind needs its own case.
    Q_UNREACHABLE();
}

// Controls with a window of their own lie above those drawn on their parent's surface.
bool isWindowed(Kind kind)
{
    return kind != Kind::picture && kind != Kind::toggleInput && kind != Kind::label;
}

// Pictures and labels take their own size.
bool sizesItself(Kind kind) { return kind == Kind::picture || kind == Kind::label; }

} // namespace

LayoutBuilder::LayoutBuilder(WindowFrame& window) : window_(window) {}

QWidget* LayoutBuilder::add(const QString& name, Kind kind, const QString& parent, QRect geometry,
                            const Settings& settings)
{
    // An unknown parent name gives a null widget, which the assertion below reports in debug
    // builds.
    const Placed into = parent.isEmpty() ? Placed{&window_, {}} : placed_.value(parent);
    Q_ASSERT_X(into.widget, qPrintable(name), "the parent must come earlier in the layout");

    QWidget* widget = create(kind, settings, into.widget);
    widget->setObjectName(name);
    if (!settings.spoken.name.isEmpty())
        widget->setAccessibleName(settings.spoken.name);
    widget->setAccessibleDescription(settings.spoken.description);
    if (settings.spoken.silent)
        setSilent(widget);
    if (!settings.spoken.labels.isEmpty())
        captions_.emplace_back(widget, settings.spoken.labels);
    if (settings.font.family)
        widget->setFont(pixelFont(settings.font));
    // Rows count from the parent's client area, Qt from the parent's corner: (16, 17) in a panel
    // with origin (2, 2) becomes (18, 19).
    geometry.translate(into.clientOrigin);
    if (sizesItself(kind))
        widget->move(geometry.topLeft());
    else
        widget->setGeometry(geometry);
    window_.keepForZoom(widget, kind == Kind::label ? Sizing::toText : Sizing::layout);

    Q_ASSERT_X(kind != Kind::groupBox || settings.client.isValid(), qPrintable(name), "a group box needs .client");
    const QPoint clientOrigin = kind == Kind::groupBox
                                    ? GroupBox::clientOrigin(geometry.size(), settings.client)
                                    : widget->contentsRect().topLeft();
    placed_.insert(name, {widget, clientOrigin});
    if (isWindowed(kind))
        windowed_.push_back(widget);
    if (settings.tabOrder >= 0)
        tabOrdered_.emplace_back(settings.tabOrder, widget);
    return widget;
}

void LayoutBuilder::finish()
{
    // A label may come before the control it captions, so names are looked up only now.
    for (const auto& [label, name] : captions_) {
        QWidget* captioned = placed_.value(name).widget;
        Q_ASSERT_X(captioned, qPrintable(name), "a label captions a control of the layout");
        qobject_cast<QLabel*>(label)->setBuddy(captioned);
    }

    // Raising them in the order of creation keeps that order among them.
    for (QWidget* widget : windowed_)
        widget->raise();

    // Equal tabOrder values keep their order of creation, as the sort is stable.
    std::stable_sort(tabOrdered_.begin(), tabOrdered_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QHash<QWidget*, QWidget*> previous; // in each parent, the Tab stop placed last
    for (const auto& [order, widget] : tabOrdered_) {
        // A parent's first stop finds null here and is only remembered; each later one is linked
        // behind its predecessor. Stops 0, 1 and 2 in one panel make two links.
        QWidget*& last = previous[widget->parentWidget()];
        if (last)
            QWidget::setTabOrder(last, widget);
        last = widget;
    }
}

} // namespace widgets
