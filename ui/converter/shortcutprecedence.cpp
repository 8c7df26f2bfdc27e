#include "ui/converter/shortcutprecedence.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

ShortcutPrecedence::ShortcutPrecedence(const QList<QAction*>& entries, QObject* parent)
    : QObject(parent) {
    for (QAction* entry : entries) entries_.append(entry);
}

void ShortcutPrecedence::watch(QWidget* textBox) { textBox->installEventFilter(this); }

bool ShortcutPrecedence::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride) return QObject::eventFilter(watched, event);

    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    for (const QPointer<QAction>& entry : entries_) {
        if (entry && entry->isEnabled() && entry->shortcuts().contains(pressed)) {
            // Not accepted: the shortcut map goes on and fires the entry.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
