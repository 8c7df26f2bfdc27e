#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAction;
class QEvent;
class QWidget;

// Gives the window's menu shortcuts precedence over a text box's own editing
// keys. A focused QLineEdit claims some shortcut keys for itself (on X11,
// Ctrl+E moves to the end of the line and Ctrl+U deletes to its start), so a
// menu action with such a shortcut would never see them. This filter answers a
// text box's shortcut-override request for every key of an enabled action by
// leaving it unaccepted, so the shortcut fires; all other keys reach the box.
class ShortcutPrecedence : public QObject {
    Q_OBJECT
public:
    ShortcutPrecedence(const QList<QAction*>& actions, QObject* parent);

    // Filters the shortcut-override requests of a text box.
    void watch(QWidget* textBox);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QAction>> actions_;
};
