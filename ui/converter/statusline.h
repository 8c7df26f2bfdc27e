#pragma once

#include <QDate>
#include <QLabel>
#include <QString>

#include "settings/ratesource.h"

class QTimer;

// The line under the currency grid. It always says where the rates in force
// come from and how old they are; while something is going on (an update,
// edit mode) it says that instead, and a problem the user should know of (a
// store that cannot be saved, a refused rate) is shown in red before both.
class StatusLine : public QLabel {
    Q_OBJECT
public:
    explicit StatusLine(QWidget* parent = nullptr);

    void setRateSource(const RateSource& source, const QDate& today);
    const RateSource& rateSource() const { return source_; }

    // The line naming the ECB's rates of a past day while they are shown,
    // in place of the source's (never red for its age); empty: the source's.
    void setPastDay(const QString& description);
    // What the rates in force are, in words: the past day shown, else where
    // the rates come from.
    [[nodiscard]] QString ratesInForce() const;

    // What is going on: "Updating rates...", the edit-mode guidance; empty
    // when nothing is.
    void setActivity(const QString& text);
    const QString& activity() const { return activity_; }
    // A problem shown in red; empty clears it.
    void setProblem(const QString& text);
    // A short confirmation ("Results copied") shown in place of the activity
    // and the source for a few seconds.
    void showNotice(const QString& text);
    static constexpr int NoticeMs = 4000;

    // True while the line is shown in red: a problem, or stale ECB rates.
    bool isAlert() const { return alert_; }

signals:
    // The line now shows another text.
    void lineChanged(const QString& line);

private:
    void refresh();

    RateSource source_;
    QDate today_;
    QString pastDay_;
    QString activity_;
    QString problem_;
    QString notice_;
    QTimer* noticeTimer_ = nullptr;
    bool alert_ = false;
};
