#include "tests/support/windoweventlog.h"

#include <QEvent>
#include <QResizeEvent>
#include <QWidget>

WindowEventLog::WindowEventLog(QWidget* window) : QObject(window) {
    window->installEventFilter(this);
}

bool WindowEventLog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && heightAtFirstShow < 0) {
        heightAtFirstShow = static_cast<QWidget*>(watched)->height();
    } else if (event->type() == QEvent::Resize) {
        const int height = static_cast<QResizeEvent*>(event)->size().height();
        if (heights.isEmpty() || heights.last() != height) heights.append(height);
    }
    return QObject::eventFilter(watched, event);
}
