#include "ui/converter/shortcutprecedence.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

ShortcutPrecedence::ShortcutPrecedence(const QList<QAction*>& actions, QObject* parent)
    : QObject(parent) {
    for (QAction* action : actions) actions_.append(action);
}

void ShortcutPrecedence::watch(QWidget* textBox) { textBox->installEventFilter(this); }

bool ShortcutPrecedence::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QPointer<QAction>& action : actions_) {
        if (action && action->isEnabled() && action->shortcuts().contains(pressed)) {
            // Not accepted: the shortcut map goes on and fires the action.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
