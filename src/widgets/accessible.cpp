#include "widgets/accessible.h"

#include <QAccessibleValueInterface>
#include <QAccessibleWidget>

#include "widgets/accessibleTruthTable.h"
#include "widgets/diagramPanel.h"
#include "widgets/pictureBox.h"
#include "widgets/toggleInput.h"
#include "widgets/truthTable.h"

namespace widgets {

namespace {

const char* const silentProperty = "kvarbitSilent";
const char* const roleProperty = "kvarbitAccessibleRole";

bool isSilent(const QObject* object) { return object->property(silentProperty).toBool(); }

// Qt's own interface of a checkable tool button would flip a toggle input without a click,
// so the window's value boxes would go stale: here every action is the click itself, the
// input flipping, the group rule, then the window's click handler, exactly as for the mouse.
// Its role is Qt's for a checkable tool button, a check box, whose state every screen reader
// speaks.
class AccessibleToggleInput : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleToggleInput(ToggleInput* input) : QAccessibleWidget(input, QAccessible::CheckBox) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = input()->isChecked();
        state.pressed = input()->isDown();
        return state;
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? input()->text() : QAccessibleWidget::text(t);
    }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // It takes no focus, so Toggle is all there is.
    QStringList actionNames() const override
    {
        return input()->isEnabled() ? QStringList{toggleAction()} : QStringList{};
    }

    void doAction(const QString& name) override
    {
        if ((name == toggleAction() || name == pressAction()) && input()->isEnabled())
            input()->click();
    }

    QVariant currentValue() const override { return int(input()->isChecked()); }
    void setCurrentValue(const QVariant& value) override
    {
        if (value.toBool() != input()->isChecked())
            doAction(toggleAction());
    }
    QVariant maximumValue() const override { return 1; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    ToggleInput* input() const { return static_cast<ToggleInput*>(widget()); }
};

// A container whose silent children are not among its accessible children.
class AccessiblePanel : public QAccessibleWidget {
public:
    explicit AccessiblePanel(QWidget* panel) : QAccessibleWidget(panel, QAccessible::Pane) {}

    int childCount() const override { return int(spoken().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList children = spoken();
        return index >= 0 && index < children.size() ? QAccessible::queryAccessibleInterface(children[index]) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        return child ? int(spoken().indexOf(qobject_cast<QWidget*>(child->object()))) : -1;
    }

private:
    QWidgetList spoken() const
    {
        QWidgetList children;
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!isSilent(child))
                children << child;
        return children;
    }
};

// A control of the role it was given, read whenever asked: Qt may make the interface before the
// last role is set (Qt 6.8's setWindowTitle makes and keeps the window's at once, so a window
// that becomes a dialog after its frame was built would otherwise stay a window).
class AccessibleWithRole : public QAccessibleWidget {
public:
    explicit AccessibleWithRole(QWidget* control) : QAccessibleWidget(control) {}
    QAccessible::Role role() const override { return widget()->property(roleProperty).value<QAccessible::Role>(); }
};

QAccessibleInterface* interfaceFor(const QString& className, QObject* object)
{
    const auto is = [&](const QMetaObject& kind) { return className == QLatin1String(kind.className()); };
    if (is(ToggleInput::staticMetaObject))
        return new AccessibleToggleInput(static_cast<ToggleInput*>(object));
    if (is(PictureBox::staticMetaObject))
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Graphic);
    if (is(TruthTable::staticMetaObject))
        return newAccessibleTruthTable(static_cast<TruthTable*>(object));
    if (is(DiagramPanel::staticMetaObject))
        return new AccessiblePanel(static_cast<QWidget*>(object));
    if (object->property(roleProperty).isValid() && object->isWidgetType())
        return new AccessibleWithRole(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = (QAccessible::installFactory(interfaceFor), true);
    Q_UNUSED(installed);
}

void setAccessibleRole(QWidget* control, QAccessible::Role role)
{
    control->setProperty(roleProperty, QVariant::fromValue(role));
}

void setSilent(QWidget* control) { control->setProperty(silentProperty, true); }

} // namespace widgets
