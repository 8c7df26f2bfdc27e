#include "ui/converter/pastdaycommands.h"

#include <QCalendarWidget>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QVBoxLayout>

#include "core/currencytable.h"
#include "rates/referencedaypicker.h"
#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/storedchoices.h"
#include "ui/common/messageboxes.h"
#include "ui/converter/currencygrid.h"
#include "ui/converter/statusline.h"

using movrant::CurrencyTable;
using movrant::RateSetKind;

PastDayCommands::PastDayCommands(QWidget* window, SettingsStore& store, MessageBoxes& messages,
                                 CurrencyGrid& grid, StatusLine& statusLine)
    : QObject(window),
      window_(window),
      store_(store),
      messages_(messages),
      grid_(grid),
      statusLine_(statusLine),
      chooser_(&PastDayCommands::chooseWithDialog),
      lookup_(movrant::HistoryCache()) {
    setObjectName(QStringLiteral("pastDayCommands"));
    connect(&lookup_, &movrant::PastDayLookup::ready, this, &PastDayCommands::onReady);
    connect(&lookup_, &movrant::PastDayLookup::failed, this, &PastDayCommands::onFailed);
}

void PastDayCommands::setDayChooser(DayChooser chooser) { chooser_ = std::move(chooser); }

std::optional<QDate> PastDayCommands::chooseWithDialog(QWidget* parent, QDate shown) {
    QDialog dialog(parent);
    dialog.setWindowTitle(tr("Rates of a Past Day"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* note = new QLabel(tr("The ECB's reference rates of the day chosen come into force. A day "
                               "without rates (a weekend, a holiday) takes the working day "
                               "before; the status line names the day used."),
                            &dialog);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto* calendar = new QCalendarWidget(&dialog);
    calendar->setObjectName(QStringLiteral("pastDayCalendar"));
    calendar->setDateRange(movrant::ReferenceDayPicker::firstReferenceDay(), QDate::currentDate());
    calendar->setSelectedDate(shown);
    layout->addWidget(calendar);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(calendar, &QCalendarWidget::activated, &dialog, &QDialog::accept);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return calendar->selectedDate();
}

void PastDayCommands::choosePastDay() {
    const QDate start = shown_ ? shown_->asked : QDate::currentDate();
    const std::optional<QDate> day = chooser_(window_, start);
    if (!day || !day->isValid()) return;
    lookUp(*day);
}

void PastDayCommands::restore() {
    const QDate day = QDate::fromString(
        store_.value(SettingsKeys::rateSourceSection, SettingsKeys::pastDayKey, QString()),
        Qt::ISODate);
    if (day.isValid()) lookUp(day);
}

void PastDayCommands::lookUp(QDate day) {
    const QDate today = QDate::currentDate();
    if (day < movrant::ReferenceDayPicker::firstReferenceDay() || day > today) return;
    cancel();
    lookingUpText_ = tr("Looking up the ECB's rates of %1...")
                         .arg(QLocale().toString(day, QStringLiteral("d MMM yyyy")));
    statusLine_.setActivity(lookingUpText_);
    lookup_.lookUp(day, today);
}

void PastDayCommands::cancel() {
    if (!lookup_.isBusy()) return;
    lookup_.cancel();
    endLookingUp();
}

void PastDayCommands::endLookingUp() {
    // Only the line's own text goes; anything said since stays.
    if (statusLine_.activity() == lookingUpText_) statusLine_.setActivity(QString());
}

void PastDayCommands::onReady(const movrant::PastDayRates& rates) {
    endLookingUp();
    showRates(rates.perEuro, rates.perDollar);
    shown_ = rates;
    rememberDay(rates.asked.toString(Qt::ISODate));
    statusLine_.setPastDay(rates.description());
    emit pastDayShownChanged(true);
}

void PastDayCommands::onFailed(const QString& message) {
    endLookingUp();
    messages_.show(window_, message, QMessageBox::Warning);
}

void PastDayCommands::backToCurrentRates() {
    cancel();
    if (!shown_) return;
    showRates(StoredChoices::rates(store_, RateSetKind::PerEuro),
              StoredChoices::rates(store_, RateSetKind::PerDollar));
    shown_.reset();
    rememberDay(QString());
    statusLine_.setPastDay(QString());
    statusLine_.setRateSource(RateSource::read(store_), QDate::currentDate());
    emit pastDayShownChanged(false);
}

void PastDayCommands::showRates(const movrant::RateSet& perEuro,
                                const movrant::RateSet& perDollar) {
    // A currency without a rate on that day has none while it is shown.
    grid_.setRates(perEuro, perDollar, RatesNotGiven::Removed);
}

void PastDayCommands::rememberDay(const QString& isoDay) {
    // Only the day: the rates in force before stay in the store as they are.
    (void)store_.save(SettingsKeys::rateSourceSection, SettingsKeys::pastDayKey, isoDay);
}
