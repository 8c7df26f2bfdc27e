#pragma once

#include <QList>
#include <QObject>

class QWidget;

// Watches a window: its height when it is first shown and every height it
// takes afterwards.
class WindowEventLog : public QObject {
    Q_OBJECT
public:
    explicit WindowEventLog(QWidget* window);

    int heightAtFirstShow = -1;
    QList<int> heights;  // after each resize, in order

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
