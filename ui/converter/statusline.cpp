#include "ui/converter/statusline.h"

#include "core/currencytable.h"

#include <QPalette>
#include <QTimer>
#include "ui/common/colours.h"
#include "ui/common/labelfitter.h"

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("statusLine"));
    setTextFormat(Qt::PlainText);
    // A line longer than the window, as some languages make the edit-mode
    // guidance, shrinks its font rather than losing its end.
    LabelFitter::attach(this);
    // Its width is the window's, whatever the line says.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    noticeTimer_ = new QTimer(this);
    noticeTimer_->setSingleShot(true);
    noticeTimer_->setInterval(NoticeMs);
    connect(noticeTimer_, &QTimer::timeout, this, [this] {
        notice_.clear();
        refresh();
    });
    refresh();
}

void StatusLine::showNotice(const QString& text) {
    notice_ = text;
    noticeTimer_->start();
    refresh();
}

void StatusLine::setRateSource(const RateSource& source, const QDate& today) {
    source_ = source;
    today_ = today;
    refresh();
}

void StatusLine::setPastDay(const QString& description) {
    pastDay_ = description;
    refresh();
}

QString StatusLine::ratesInForce() const {
    return pastDay_.isEmpty() ? source_.description(today_) : pastDay_;
}

void StatusLine::setActivity(const QString& text) {
    activity_ = text;
    refresh();
}

void StatusLine::setProblem(const QString& text) {
    problem_ = text;
    refresh();
}

void StatusLine::refresh() {
    QString line;
    if (!problem_.isEmpty()) {
        line = problem_;
        alert_ = true;
    } else if (!notice_.isEmpty()) {
        line = notice_;
        alert_ = false;
    } else if (!activity_.isEmpty()) {
        line = activity_;
        alert_ = false;
    } else if (!pastDay_.isEmpty()) {
        line = pastDay_;
        alert_ = false;
    } else {
        line = source_.description(today_);
        alert_ = source_.isStale(today_);
    }
    const bool changed = line != text();
    setText(line);
    if (alert_)
        setReadableTextColour(this, toQColor(movrant::RefusalRed));
    else
        setPalette(QPalette());
    if (changed) emit lineChanged(line);
}
