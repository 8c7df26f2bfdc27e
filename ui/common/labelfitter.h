#pragma once

#include <QFont>
#include <QObject>
#include <QPointer>

class QLabel;

// Keeps a fixed-size label's text inside the label: whenever the label is
// about to be drawn, its font is its design font if the text fits, or that
// font shrunk until it does. The label's place and size never change.
// The design font is the label's font when attached, and any font set on
// the label later by others.
class LabelFitter : public QObject {
    Q_OBJECT
public:
    // Attaches a fitter to the label (it belongs to the label) and fits its
    // text at once. Attaching twice keeps the first fitter.
    static LabelFitter* attach(QLabel* label);
    static LabelFitter* of(const QLabel* label);

    // Fits the label's present text now; setText does not tell anyone, so
    // callers that need the font at once call this, drawing does it anyway.
    void fit();
    QFont designFont() const { return designFont_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LabelFitter(QLabel* label);

    QPointer<QLabel> label_;
    QFont designFont_;
    bool applying_ = false;  // our own font change, not a new design font
};
