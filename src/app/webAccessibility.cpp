#include "app/webAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten.h>
#include <emscripten/val.h>

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

using emscripten::val;

namespace {

const char* const rootId = "accessibility";

// The element that stands for a role, and its ARIA role where the element's own is not it.
// ARIA has no window: a window is a region of the page, named by its title.
struct Shape {
    const char* tag;
    const char* role;
};

Shape shapeOf(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::Window: return {"div", "region"};
    case QAccessible::Dialog: return {"div", "dialog"};
    case QAccessible::PushButton: return {"button", nullptr};
    case QAccessible::CheckBox: return {"div", "checkbox"};
    case QAccessible::EditableText: return {"div", "textbox"};
    case QAccessible::Graphic: return {"div", "img"};
    case QAccessible::Grouping: return {"div", "group"};
    case QAccessible::Table: return {"table", nullptr};
    case QAccessible::ColumnHeader: return {"th", nullptr};
    case QAccessible::Cell: return {"td", nullptr};
    default: return {"div", nullptr};
    }
}

// Roles whose name is the element's text rather than a label of it.
bool namedByText(QAccessible::Role role)
{
    return role == QAccessible::StaticText || role == QAccessible::Cell || role == QAccessible::ColumnHeader;
}

// One interface's element and what was last written into it: only what changed is written
// again, as a live region announces every change of its text.
struct Node {
    val element = val::undefined();
    QAccessible::Role role = QAccessible::NoRole;
    std::map<std::string, std::string> attributes;
    std::string text;
    bool seen = false;
};

class Mirror {
public:
    Mirror() : root_(val::global("document").call<val>("createElement", val("div")))
    {
        root_.set("id", val(rootId));
        // Out of sight and of the pointer's way, but not hidden from the accessibility tree; a
        // label's line breaks kept.
        root_.call<void>("setAttribute", val("style"),
                         val("position: absolute; left: 0; top: 0; width: 1px; height: 1px; overflow: hidden; "
                             "clip-path: inset(50%); white-space: pre-line; pointer-events: none"));
        val::global("document")["body"].call<void>("appendChild", root_);
        timer_.setSingleShot(true);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { update(); });
    }

    // The events of one turn of the event loop bring one update.
    void schedule()
    {
        if (!timer_.isActive())
            timer_.start();
    }

private:
    void update()
    {
        for (auto& [id, node] : nodes_)
            node.seen = false;
        // The application's children are its windows.
        arrange(root_, placeChildren(QAccessible::queryAccessibleInterface(qApp)));
        for (auto node = nodes_.begin(); node != nodes_.end();)
            if (node->second.seen) {
                ++node;
            } else {
                node->second.element.call<void>("remove");
                node = nodes_.erase(node);
            }
    }

    // The interface's element, made or brought up to date, with its children's.
    val place(QAccessibleInterface* interface)
    {
        const QAccessible::Id id = QAccessible::uniqueId(interface);
        const QAccessible::Role role = interface->role();
        Node& node = nodes_[id];
        if (node.element.isUndefined() || node.role != role) {
            if (!node.element.isUndefined())
                node.element.call<void>("remove");
            node = Node{};
            node.role = role;
            const Shape shape = shapeOf(role);
            node.element = val::global("document").call<val>("createElement", val(shape.tag));
            node.element.call<void>("setAttribute", val("data-node"), val(std::to_string(id)));
            if (shape.role)
                node.element.call<void>("setAttribute", val("role"), val(shape.role));
            if (role == QAccessible::CheckBox)
                node.element.call<void>("setAttribute", val("tabindex"), val("0"));
            if (role == QAccessible::ColumnHeader)
                node.element.call<void>("setAttribute", val("scope"), val("col"));
            if (role == QAccessible::EditableText)
                node.element.call<void>("setAttribute", val("aria-live"), val("polite"));
        }
        node.seen = true;

        const QAccessible::State state = interface->state();
        const std::string name = interface->text(QAccessible::Name).toStdString();
        setAttribute(node, "aria-description", interface->text(QAccessible::Description).toStdString());
        setAttribute(node, "aria-disabled", state.disabled ? "true" : "");
        if (role == QAccessible::EditableText)
            setAttribute(node, "aria-readonly", state.readOnly ? "true" : "");
        if (role == QAccessible::CheckBox)
            setAttribute(node, "aria-checked", state.checked ? "true" : "false");
        if (namedByText(role)) {
            setText(node, name);
        } else {
            setAttribute(node, "aria-label", name);
            if (role == QAccessible::EditableText)
                setText(node, interface->text(QAccessible::Value).toStdString());
        }

        if (QAccessibleTableInterface* table = interface->tableInterface())
            placeCells(node, interface, table);
        else if (!namedByText(role) && role != QAccessible::EditableText)
            arrange(node.element, placeChildren(interface));
        return node.element;
    }

    // The shown children's elements.
    std::vector<val> placeChildren(QAccessibleInterface* interface)
    {
        std::vector<val> children;
        for (int i = 0; i < interface->childCount(); ++i)
            if (QAccessibleInterface* child = interface->child(i); child && !child->state().invisible)
                children.push_back(place(child));
        return children;
    }

    // A table's rows are elements of the mirror's own: the column headers (those of its
    // children), then each row's cells.
    void placeCells(Node& node, QAccessibleInterface* interface, QAccessibleTableInterface* table)
    {
        std::vector<std::vector<val>> rows(1);
        for (int i = 0; i < interface->childCount(); ++i)
            if (QAccessibleInterface* child = interface->child(i); child && child->role() == QAccessible::ColumnHeader)
                rows.front().push_back(place(child));
        if (rows.front().empty())
            rows.clear();
        for (int row = 0; row < table->rowCount(); ++row) {
            rows.emplace_back();
            for (int column = 0; column < table->columnCount(); ++column)
                if (QAccessibleInterface* cell = table->cellAt(row, column))
                    rows.back().push_back(place(cell));
        }
        val shown = node.element["rows"];
        while (shown["length"].as<size_t>() < rows.size())
            node.element.call<val>("insertRow");
        while (shown["length"].as<size_t>() > rows.size())
            node.element.call<void>("deleteRow", val(-1));
        for (size_t row = 0; row < rows.size(); ++row)
            arrange(shown[row], rows[row]);
    }

    // Puts the elements into the parent in this order, and nothing else.
    static void arrange(val parent, const std::vector<val>& elements)
    {
        val present = parent["children"];
        for (size_t i = 0; i < elements.size(); ++i)
            if (!present[i].strictlyEquals(elements[i]))
                parent.call<void>("insertBefore", elements[i], i < present["length"].as<size_t>() ? present[i] : val::null());
        while (present["length"].as<size_t>() > elements.size())
            parent["lastElementChild"].call<void>("remove");
    }

    static void setAttribute(Node& node, const char* attribute, const std::string& value)
    {
        std::string& written = node.attributes[attribute];
        if (written == value)
            return;
        written = value;
        if (value.empty())
            node.element.call<void>("removeAttribute", val(attribute));
        else
            node.element.call<void>("setAttribute", val(attribute), val(value));
    }

    static void setText(Node& node, const std::string& text)
    {
        if (node.text == text)
            return;
        node.text = text;
        node.element.set("textContent", val(text));
    }

    val root_;
    QTimer timer_;
    std::unordered_map<QAccessible::Id, Node> nodes_;
};

Mirror* mirror = nullptr;

void onAccessibilityEvent(QAccessibleEvent*) { mirror->schedule(); }

// A click on an element of the mirror, as the browser gives one for an activation from its
// accessibility tree, and Space on a focused check box, as on a native one.
EM_JS(void, listenForActions, (), {
    const root = document.getElementById('accessibility');
    const act = (event) => {
        const node = event.target.closest('[data-node]');
        if (node) {
            event.preventDefault();
            _kvarbitAccessibleAction(Number(node.dataset.node));
        }
    };
    root.addEventListener('click', act);
    root.addEventListener('keydown', (event) => {
        if (event.key === ' ' && event.target.getAttribute('role') === 'checkbox')
            act(event);
    });
});

} // namespace

// The interface's own action, as a screen reader on the desktop would take it.
extern "C" EMSCRIPTEN_KEEPALIVE void kvarbitAccessibleAction(unsigned id)
{
    QAccessibleInterface* interface = QAccessible::accessibleInterface(id);
    QAccessibleActionInterface* actions = interface && interface->isValid() ? interface->actionInterface() : nullptr;
    if (!actions)
        return;
    const QStringList names = actions->actionNames();
    for (const QString& name : {QAccessibleActionInterface::toggleAction(), QAccessibleActionInterface::pressAction()})
        if (names.contains(name)) {
            actions->doAction(name);
            return;
        }
}

void mirrorAccessibleInterfaces()
{
    mirror = new Mirror; // for the page's life
    listenForActions();
    QAccessible::installUpdateHandler(onAccessibilityEvent);
    // Qt sends its events on only while some assistive technology is said to listen; the
    // browser tells a page nothing of its screen reader, so the mirror always listens.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    mirror->schedule();
}
