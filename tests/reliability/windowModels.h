#pragma once

#include <QHash>
#include <QPoint>
#include <QSet>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

#include "logic/signal.h"

class QWidget;

// The random walk's own idea of what every window of the program shows, kept up from the
// events the walk sends and nothing else. After every event each window is compared with it.
namespace walk {

// A window as the walk sees it: the launcher button that opens it, whether it has been
// created, whether it is shown, minimised, and where, its truth tables as they were at
// creation, and (in the kinds below) what its inputs and value boxes show.
class WindowModel {
public:
    // button: the launcher button that opens it (empty for the launcher, which always exists).
    WindowModel(QString name, QString button, std::function<QWidget*()> window);
    virtual ~WindowModel() = default;

    const QString& name() const { return name_; }
    const QString& button() const { return button_; }
    QWidget* window() const { return window_(); }
    bool created() const { return created_; }
    bool visible() const { return visible_; }
    bool minimised() const { return minimised_; }
    // Shown and not minimised: the user can reach it with the mouse and the keyboard.
    bool reachable() const { return visible_ && !minimised_; }

    // What the user did to the window as a whole.
    void opened(); // its launcher button clicked: created if need be, shown, in front
    void closed();
    void minimise();
    void restore();
    void moved(QPoint to);

    // A completed click on one of its controls, by name: a left click released over it,
    // or a click by the keyboard.
    virtual void clicked(const QString&) {}
    // A mouse button went down on one of its controls (held) or came up again.
    virtual void held(const QString&, bool) {}

    // Every way in which the window differs from the model, one line each.
    QStringList differences();

protected:
    // The window's control of that name, of any kind (null if it has none).
    QWidget* control(const QString& name);
    virtual void compareControls(QStringList&) {}
    // "shows X, expected Y" lines for a value box.
    void compareBox(QStringList& out, const QString& box, logic::Signal expected);

private:
    QString name_, button_;
    std::function<QWidget*()> window_;
    bool created_, visible_, minimised_ = false;
    QPoint position_;
    QHash<QString, QWidget*> controls_;
    QHash<QString, QStringList> tables_; // every cell, title row first, as at creation
};

// A circuit window of toggle inputs: each input is up or down by the clicks it had, each
// value box shows the logic core's rule applied to the model's inputs.
class ToggleCircuitModel : public WindowModel {
public:
    using Inputs = std::function<logic::Signal(const QString&)>; // the model's signal of an input
    struct Box {
        QString name;
        std::function<logic::Signal(const Inputs&)> rule;
    };

    ToggleCircuitModel(QString name, QString button, std::function<QWidget*()> window, QStringList inputs,
                       std::vector<Box> boxes);

    void clicked(const QString& control) override;

protected:
    void compareControls(QStringList& out) override;

private:
    QStringList inputs_;
    std::vector<Box> boxes_;
    QSet<QString> down_;
};

// The trigger: the state of its last completed click, Set or Reset, in six value boxes, and
// each push button reading "1" exactly while a mouse button holds it down.
class TriggerModel : public WindowModel {
public:
    TriggerModel(QString name, QString button, std::function<QWidget*()> window);

    void clicked(const QString& control) override;
    void held(const QString& control, bool down) override;

protected:
    void compareControls(QStringList& out) override;

private:
    bool set_ = false;
    QSet<QString> held_;
};

// The launcher first, then every window it opens.
std::vector<std::unique_ptr<WindowModel>> programModel();

} // namespace walk
