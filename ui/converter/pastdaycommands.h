#pragma once

#include <QDate>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

#include "rates/pastdaylookup.h"

class CurrencyGrid;
class MessageBoxes;
class QWidget;
class SettingsStore;
class StatusLine;

// Tools > Rates of a Past Day... and Tools > Back to Current Rates: the ECB's
// rates of a day since 4 January 1999 come into force for both sets (the
// rate boxes and the status line, "ECB reference rates of 4 Jan 1999 (a past
// day)"), found by PastDayLookup in the background. Choosing a past day never
// writes rates to the store: it only remembers the day (section Rates, key
// PastDay), so that a restart shows it again, and going back reads the rates
// in force before from the store, at once and without the network. A
// failure is a message box naming its cause, and changes nothing.
class PastDayCommands : public QObject {
    Q_OBJECT

public:
    // Asks the user for a day, starting at shown; none when cancelled.
    using DayChooser = std::function<std::optional<QDate>(QWidget* parent, QDate shown)>;

    PastDayCommands(QWidget* window, SettingsStore& store, MessageBoxes& messages,
                    CurrencyGrid& grid, StatusLine& statusLine);

    PastDayCommands(const PastDayCommands&) = delete;
    PastDayCommands& operator=(const PastDayCommands&) = delete;

    // Asks for a day and shows its rates.
    void choosePastDay();
    // Shows the rates in force before a past day was chosen.
    void backToCurrentRates();
    // At start: the past day the store remembers, if any.
    void restore();
    // Ends a running lookup: no message, no change.
    void cancel();

    [[nodiscard]] bool isShowingPastDay() const { return shown_.has_value(); }
    // The day whose rates are shown, when a past day is.
    [[nodiscard]] const std::optional<movrant::PastDayRates>& shown() const { return shown_; }
    [[nodiscard]] bool isLookingUp() const { return lookup_.isBusy(); }

    void setDayChooser(DayChooser chooser);
    // The real chooser: a calendar from 4 January 1999 to today.
    static std::optional<QDate> chooseWithDialog(QWidget* parent, QDate shown);

signals:
    // A past day's rates came into force, or went.
    void pastDayShownChanged(bool shown);

private:
    void lookUp(QDate day);
    void onReady(const movrant::PastDayRates& rates);
    void onFailed(const QString& message);
    void showRates(const movrant::RateSet& perEuro, const movrant::RateSet& perDollar);
    void rememberDay(const QString& isoDay);
    void endLookingUp();

    QWidget* window_;
    SettingsStore& store_;
    MessageBoxes& messages_;
    CurrencyGrid& grid_;
    StatusLine& statusLine_;
    DayChooser chooser_;
    movrant::PastDayLookup lookup_;
    std::optional<movrant::PastDayRates> shown_;
    QString lookingUpText_;
};
