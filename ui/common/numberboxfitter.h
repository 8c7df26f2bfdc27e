#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>

class QLineEdit;

// Keeps the start of a number box's text in sight. After every change of
// the text (set by the program or typed), the box's font is its design font
// if the text fits, else that font shrunk until it fits, down to
// TextFitting::NumberBoxFloor of the design size. A text still too wide then
// shows its start: the cursor goes to its first character, unless the user
// typed the change (then the view follows the cursor as usual, until the box
// loses the focus).
// The design font is the box's font when attached, and any font set on the
// box later by others.
class NumberBoxFitter : public QObject {
    Q_OBJECT
public:
    // Attaches a fitter to the box (it belongs to the box) and fits its text
    // at once. Attaching twice keeps the first fitter.
    static NumberBoxFitter* attach(QLineEdit* box);
    static NumberBoxFitter* of(const QLineEdit* box);

    void fit();
    QFont designFont() const { return designFont_; }
    // Whether the text fits the box in its present font.
    bool textFits() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit NumberBoxFitter(QLineEdit* box);
    void showStart();

    QPointer<QLineEdit> box_;
    QFont designFont_;
    bool applying_ = false;      // our own font change, not a new design font
    bool startPending_ = false;  // a change not typed, in a box with the focus
};
