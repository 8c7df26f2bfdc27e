#include "ui/converter/converterwindow.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPalette>
#include <QRegularExpression>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>

#include <optional>
#include <string>

#include "core/conversion.h"
#include "core/numbertext.h"
#include "i18n/currencytexts.h"
#include "results/resultstable.h"
#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/storedchoices.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/colours.h"
#include "ui/common/labelfitter.h"
#include "ui/common/messageboxes.h"
#include "ui/common/numberboxfitter.h"
#include "ui/common/pictures.h"
#include "ui/common/shapewidget.h"
#include "ui/common/twips.h"
#include "ui/converter/clicksound.h"
#include "ui/converter/inspectionaids.h"
#include "ui/converter/ratescommands.h"
#include "ui/converter/shortcutprecedence.h"
#include "ui/converter/statusline.h"

using movrant::BaseMode;
using movrant::CurrencyTable;
using movrant::RateSetKind;
using movrant::SlotCount;

namespace {

// A currency's flag as a face of the coin, drawn at the window's scale.
CoinSpinner::FacePicture flagFace(int slot) {
    return [slot](qreal ratio) { return Pictures::currencyPicture(slot, ratio); };
}

// The client area, below the menu bar, and where it opens on the screen.
constexpr int ClientWidth = 9300, ClientHeight = 5880;
constexpr int ClientLeftOnScreen = 105, ClientTopOnScreen = 660;

// The roll-down: from a thin strip in steps of 100 twips, at most 6571 passes.
constexpr int StripHeight = 405;
constexpr int RollStep = 100;
constexpr int RollPassLimit = 6571;

constexpr int CoinPixels = 32;

const QString FormatIntegers = SettingsKeys::integersFormat;
const QString FormatOneDecimal = SettingsKeys::oneDecimalFormat;
const QString FormatTwoDecimals = SettingsKeys::twoDecimalsFormat;

}  // namespace

ConverterWindow::ConverterWindow(SettingsStore& store, ClickSound& clickSound,
                                 MessageBoxes& messages, RatesFetcher& fetcher, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                              | Qt::WindowCloseButtonHint),
      store_(store),
      clickSound_(clickSound),
      messages_(messages),
      menu_(menuBar()) {
    setObjectName(QStringLiteral("frmCurr"));
    setWindowTitle(QStringLiteral("Movrant"));
    setWindowIcon(Pictures::programIcon());
    // The roll-down starts from a strip thinner than the menu bar.
    setMinimumHeight(1);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Creation order is stacking order: the frame lies behind the grid, the
    // magnifier above the prompt and the amount box.
    gridFrame_ = new QFrame(client);
    gridFrame_->setObjectName(QStringLiteral("Frame1"));
    gridFrame_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    gridFrame_->setGeometry(Twips::toRect(0, 585, 9285, 5280));

    grid_ = std::make_unique<CurrencyGrid>(client);

    // The status line lies below the client area, which keeps its size.
    statusLine_ = new StatusLine(this);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    statusLine_->setRateSource(RateSource(), QDate::currentDate());
    // Trouble found while the store opened is reported at once.
    store_.setProblemReporter([this](const QString& text) { showStoreProblem(text); });

    buildTopStrip(client);
    buildCoin(client);
    // The amount box comes first: it has the focus when the window opens.
    setTabOrder(amountBox_, grid_->button(0));
    amountBox_->setFocus();

    shortcutPrecedence_ = new ShortcutPrecedence(menu_.shortcutActions(), this);
    for (QLineEdit* box : client->findChildren<QLineEdit*>()) shortcutPrecedence_->watch(box);

    ratesCommands_ = new RatesCommands(this, store_, fetcher, messages_, *grid_, *statusLine_);
    connectMenu();
    connectRatesCommands();
    for (int slot = 0; slot < SlotCount; ++slot) {
        connect(grid_->button(slot), &QToolButton::clicked, this,
                [this, slot] { convertFrom(slot); });
    }
    connect(amountBox_, &QLineEdit::returnPressed, this, &ConverterWindow::convertFromAmountBox);
    resize(Twips::toPixels(ClientWidth), fullHeight());
    new InspectionAids(*grid_, amountBox_, magnifierBox_, magnifierPicture_, menu_.dollarBaseAction,
                       this);
}

ConverterWindow::~ConverterWindow() { store_.setProblemReporter(nullptr); }

void ConverterWindow::buildTopStrip(QWidget* client) {
    promptLabel_ = new QLabel(client);
    promptLabel_->setObjectName(QStringLiteral("Label1"));
    promptLabel_->setAlignment(Qt::AlignCenter);
    promptLabel_->setGeometry(Twips::toRect(450, 225, 2535, 255));
    LabelFitter::attach(promptLabel_);

    amountBox_ = new QLineEdit(QStringLiteral("1"), client);
    amountBox_->setObjectName(QStringLiteral("Text1"));
    amountBox_->setAccessibleName(tr("Amount"));
    amountBox_->setToolTip(
        tr("Make a conversion and then While the cursor is inside a text box Press and Hold {F9}"));
    amountBox_->setGeometry(Twips::toRect(3240, 135, 3105, 375));
    CurrencyGrid::limitLength(amountBox_);
    NumberBoxFitter::attach(amountBox_);

    // The magnifier, hidden until asked for.
    magnifierBox_ = new QLineEdit(client);
    magnifierBox_->setObjectName(QStringLiteral("Text4"));
    magnifierBox_->setAlignment(Qt::AlignCenter);
    QFont large(QStringLiteral("MS Sans Serif"), 24);
    large.setStyleHint(QFont::SansSerif);
    magnifierBox_->setFont(large);
    magnifierBox_->setGeometry(Twips::toRect(135, 45, 7260, 555));
    magnifierBox_->hide();

    magnifierPicture_ = new QLabel(client);
    magnifierPicture_->setObjectName(QStringLiteral("Image1"));
    magnifierPicture_->setGeometry(Twips::toRect(7515, 45, 480, 480));
    magnifierPicture_->hide();
}

void ConverterWindow::buildCoin(QWidget* client) {
    // A white square with a plain outline behind the coin.
    // Drawn as the splash draws its tile: a QFrame's box loses its right and
    // bottom lines at fractional screen scales such as 1.25.
    coinTile_ = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::black, QColor(Qt::white), client);
    coinTile_->setObjectName(QStringLiteral("Shape1"));
    coinTile_->setGeometry(Twips::toRect(8190, 0, 570, 570));

    const QSize coinSize(CoinPixels, CoinPixels);
    coin_ = new CoinSpinner(client, coinSize, coinSize, coinSize, palette().color(QPalette::Window),
                            this);
    coin_->setObjectName(QStringLiteral("coin"));
    coin_->timer().setObjectName(QStringLiteral("Timer1"));
    coin_->display()->setObjectName(QStringLiteral("picDisplay"));
    coin_->display()->setGeometry(Twips::toRect(8235, 45, 480, 480));
    coin_->display()->raise();
    coin_->setFrontFace(flagFace(movrant::EuroSlot));
    coin_->setBackFace(CoinSpinner::FacePicture(Pictures::dollarSign));

    // The magnifier is drawn over everything in the top strip.
    magnifierBox_->raise();
    magnifierPicture_->raise();
}

void ConverterWindow::connectMenu() {
    connect(menu_.copyResultsAction, &QAction::triggered, this, &ConverterWindow::copyResults);
    connect(menu_.saveResultsAction, &QAction::triggered, this, &ConverterWindow::saveResults);
    // Edit mode is the disabled Exit action, however it is entered or left.
    connect(menu_.exitAction, &QAction::enabledChanged, this,
            &ConverterWindow::updateResultActions);
    connect(menu_.exitAction, &QAction::triggered, this, &ConverterWindow::close);
    connect(menu_.editModeAction, &QAction::triggered, this, &ConverterWindow::enterEditMode);
    connect(menu_.normalModeAction, &QAction::triggered, this, &ConverterWindow::leaveEditMode);
    connect(menu_.cancelEditAction, &QAction::triggered, this, &ConverterWindow::cancelEditMode);
    connect(menu_.integersAction, &QAction::triggered, this,
            [this] { chooseFormat(menu_.integersAction, FormatIntegers); });
    connect(menu_.oneDecimalAction, &QAction::triggered, this,
            [this] { chooseFormat(menu_.oneDecimalAction, FormatOneDecimal); });
    connect(menu_.twoDecimalsAction, &QAction::triggered, this,
            [this] { chooseFormat(menu_.twoDecimalsAction, FormatTwoDecimals); });
    connect(menu_.dollarBaseAction, &QAction::triggered, this, &ConverterWindow::switchBase);
    connect(menu_.animationsAction, &QAction::triggered, this, &ConverterWindow::switchAnimations);
    connect(menu_.helpAction, &QAction::triggered, this, &ConverterWindow::showHelp);
    connect(menu_.aboutAction, &QAction::triggered, this, &ConverterWindow::showAbout);
}

void ConverterWindow::connectRatesCommands() {
    connect(menu_.updateRatesAction, &QAction::triggered, ratesCommands_,
            &RatesCommands::updateFromEcb);
    connect(menu_.importRatesAction, &QAction::triggered, ratesCommands_,
            &RatesCommands::importFile);
    connect(ratesCommands_, &RatesCommands::ended, this, &ConverterWindow::refreshStoreProblem);
    // New rates only outside edit mode, like Edit Mode itself: whatever
    // enters edit mode disables that action, and a running download ends.
    connect(menu_.editModeAction, &QAction::enabledChanged, this, [this](bool enabled) {
        menu_.updateRatesAction->setEnabled(enabled);
        menu_.importRatesAction->setEnabled(enabled);
        if (!enabled) ratesCommands_->cancel();
    });
}

// ---- Start-up ------------------------------------------------------------

int ConverterWindow::statusBarHeight() const {
    const QStatusBar* bar = statusBar();
    return bar->isHidden() ? 0 : bar->sizeHint().height();
}

int ConverterWindow::fullHeight() const {
    const QMenuBar* bar = menuBar();
    int barHeight = bar->heightForWidth(qMax(width(), bar->minimumWidth()));
    if (barHeight < 0) barHeight = bar->sizeHint().height();
    return barHeight + Twips::toPixels(ClientHeight) + statusBarHeight();
}

void ConverterWindow::load() {
    coin_->start();

    // 1. A thin strip at the design position: the client area's corner at
    // (105, 660) twips on the screen, below the menu bar.
    const QPoint screenCorner = screen() ? screen()->geometry().topLeft() : QPoint();
    const int barHeight = fullHeight() - Twips::toPixels(ClientHeight) - statusBarHeight();
    heightTwips_ = StripHeight;
    setGeometry(QRect(screenCorner
                          + QPoint(Twips::toPixels(ClientLeftOnScreen),
                                   Twips::toPixels(ClientTopOnScreen) - barHeight),
                      QSize(Twips::toPixels(ClientWidth), Twips::toPixels(StripHeight))));
    // 2. Shown at once, while the rest of the load runs.
    show();
    // 3.-6. The stored settings.
    readBase();
    readFormat();
    readRates(RateSetKind::PerEuro);
    readRates(RateSetKind::PerDollar);
    readRateSource();
    readAnimations();  // before the first tick
    // 7. Roll down, letting pending events run between the steps.
    if (!rollDown()) return;
    // 8. The full height.
    setHeightInTwips(fullHeight() * Twips::PerPixel);
}

void ConverterWindow::readBase() {
    const std::optional<bool> dollarBase = truthValueFromText(store_.value(
        SettingsKeys::startupSection, SettingsKeys::dollarBaseKey, SettingsKeys::falseText));
    if (dollarBase) menu_.dollarBaseAction->setChecked(*dollarBase);
    if (menu_.dollarBaseAction->isChecked()) {
        coin_->setFrontFace(flagFace(movrant::DollarSlot));
    }
}

void ConverterWindow::readAnimations() {
    menu_.animationsAction->setChecked(StoredChoices::animations(store_));
    coin_->setAnimated(animationsOn());
}

void ConverterWindow::readFormat() {
    fmt_ = store_.value(SettingsKeys::formatSection, SettingsKeys::formatKey, FormatTwoDecimals);
    // The marks follow only an exact match; any other text leaves them.
    if (fmt_ == FormatTwoDecimals) setFormatMarks(menu_.twoDecimalsAction);
    if (fmt_ == FormatOneDecimal) setFormatMarks(menu_.oneDecimalAction);
    if (fmt_ == FormatIntegers) setFormatMarks(menu_.integersAction);
}

void ConverterWindow::readRates(RateSetKind set) {
    // The fixed "1" of the set is never read.
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (CurrencyTable::isFixedRate(set, slot)) continue;
        QLineEdit* box = grid_->rateBox(set, slot);
        box->setText(store_.value(SettingsKeys::ratesSection, SettingsKeys::rateKey(set, slot),
                                  box->text()));
    }
}

void ConverterWindow::readRateSource() {
    statusLine_->setRateSource(RateSource::read(store_), QDate::currentDate());
}

bool ConverterWindow::rollDown() {
    // The user may close the window, or its owner destroy it, while pending
    // events run: then stop at once without touching it again.
    const QPointer<ConverterWindow> self(this);
    const int fullTwips = fullHeight() * Twips::PerPixel;
    for (int pass = 0; pass < RollPassLimit; ++pass) {
        setHeightInTwips(heightInTwips() + RollStep);
        QCoreApplication::processEvents();
        if (!self || closed_) return false;
        if (heightInTwips() > fullTwips) break;
    }
    return true;
}

int ConverterWindow::heightInTwips() const {
    // The height last set, unless the window took another one.
    return height() == Twips::toPixels(heightTwips_) ? heightTwips_ : height() * Twips::PerPixel;
}

void ConverterWindow::setHeightInTwips(int twips) {
    heightTwips_ = twips;
    resize(width(), Twips::toPixels(twips));
}

// ---- The store's trouble ------------------------------------------------

void ConverterWindow::showStoreProblem(const QString& text) {
    storeProblem_ = text;
    showProblem();
}

void ConverterWindow::showProblem() {
    statusLine_->setProblem(rateProblem_.isEmpty() ? storeProblem_ : rateProblem_);
}

void ConverterWindow::refreshStoreProblem() {
    // A successful write without news ends the trouble.
    if (store_.problem() != storeProblem_) showStoreProblem(store_.problem());
}

// ---- Conversion ----------------------------------------------------------

void ConverterWindow::playClickSound() { clickSound_.play(); }

void ConverterWindow::convertFrom(int slot) {
    playClickSound();
    if (slot < 0 || slot >= SlotCount) return;
    // The button's tag names the currency converted from.
    const std::optional<int> chosen =
        CurrencyTable::slotFromTag(grid_->button(slot)->property("Tag").toString().toStdString());
    if (!chosen) return;
    lastChosen_ = slot;

    // A text too long for the box may have been cut: refused as a whole, for
    // that reason, like any amount that is not a number.
    if (CurrencyGrid::isTooLong(amountBox_->text())) {
        amountBox_->clear();
        promptLabel_->setText(
            tr("Too long: %1 characters at most")
                .arg(QLocale(QLocale::English).toString(CurrencyGrid::NumberTextLimit)));
        setReadableTextColour(promptLabel_, toQColor(movrant::RefusalRed));
        return;
    }

    movrant::ResultTexts previous(SlotCount);
    for (int i = 0; i < SlotCount; ++i) {
        previous[static_cast<std::size_t>(i)] = grid_->resultBox(i)->text().toStdString();
    }
    // The buttons' slots are the catalogue ids of the window's currencies.
    const movrant::ConversionResult result = movrant::convertAmount(
        amountBox_->text().toStdString(), *chosen, base(), ratesInForce(), fmt_.toStdString(),
        movrant::CurrencyCatalogue::windowCurrencies(), previous);

    for (int i = 0; i < SlotCount; ++i) {
        grid_->resultBox(i)->setText(
            QString::fromStdString(result.results[static_cast<std::size_t>(i)]));
    }
    const QString amount = QString::fromStdString(result.amountText);
    if (amountBox_->text() != amount) amountBox_->setText(amount);
    promptLabel_->setText(promptText(result.prompt, *chosen));
    setReadableTextColour(promptLabel_, toQColor(result.promptColour));
    if (result.backFaceSlot) coin_->setBackFace(flagFace(*result.backFaceSlot));
    if (result.backFaceSlot) {
        converted_ = Converted{amount, *chosen};
        updateResultActions();
    }
}

// ---- Results out of the window ---------------------------------------------

void ConverterWindow::updateResultActions() {
    const bool enabled = converted_.has_value() && !inEditMode();
    menu_.copyResultsAction->setEnabled(enabled);
    menu_.saveResultsAction->setEnabled(enabled);
}

ResultsTable ConverterWindow::resultsTable() const {
    QStringList shown;
    for (int slot = 0; slot < SlotCount; ++slot) shown.append(grid_->resultBox(slot)->text());
    const QString rates = statusLine_->rateSource().description(QDate::currentDate());
    return ResultsTable(ResultsTable::headingFor(converted_->amount, converted_->slot, rates),
                        shown);
}

void ConverterWindow::copyResults() {
    if (!menu_.copyResultsAction->isEnabled()) return;
    const ResultsTable table = resultsTable();
    auto* mime = new QMimeData;
    mime->setText(table.toPlainText());
    mime->setHtml(table.toHtml());
    QGuiApplication::clipboard()->setMimeData(mime);
}

void ConverterWindow::saveResults() {
    if (!menu_.saveResultsAction->isEnabled()) return;
    const QString suggested =
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("movrant-results.csv"));
    const QString path = saveFileChooser_->chooseSaveFile(
        this, QStringLiteral("Save Results As"), suggested, QStringLiteral("CSV files (*.csv)"));
    if (path.isEmpty()) return;
    // Written beside the target and renamed over it: a failure leaves any
    // file already there as it was. The explicit flush catches a short
    // write (a full disk, a file size limit) that commit() alone lets pass.
    const QByteArray csv = resultsTable().toCsv();
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(csv) == csv.size() && file.flush()
        && file.commit()) {
        return;
    }
    const QString why = file.errorString();
    file.cancelWriting();
    messages_.show(this,
                   QStringLiteral("The results could not be saved to %1: %2")
                       .arg(QDir::toNativeSeparators(path), why),
                   QMessageBox::Warning);
}

QString ConverterWindow::promptText(const std::string& prompt, int chosenSlot) {
    // The core speaks English: its three kinds of prompt in the language installed.
    if (prompt == movrant::AmountPrompt) return tr("Please enter amount here >>>>");
    if (prompt.starts_with(movrant::CheckRatePrompt)) {
        // The currency as its button names it, which a language may shorten.
        const QString caption = CurrencyTexts::caption(chosenSlot);
        return tr("Check the rate of %1")
            .arg(caption.isEmpty() ? CurrencyTexts::name(chosenSlot) : caption);
    }
    if (prompt == movrant::CurrencyTable::slot(chosenSlot).name) {
        return CurrencyTexts::name(chosenSlot);
    }
    return QString::fromStdString(prompt);
}

void ConverterWindow::convertFromAmountBox() {
    // An amount, blanks, then three letters: a currency's ISO code, in any
    // letter case.
    static const QRegularExpression withCode(QStringLiteral("^(.*?)\\s*\\b([A-Za-z]{3})\\s*$"));
    const QRegularExpressionMatch match = withCode.match(amountBox_->text());
    std::optional<int> slot;
    if (match.hasMatch()) {
        slot = CurrencyTable::slotFromIsoCode(match.captured(2).toStdString());
        if (slot) amountBox_->setText(match.captured(1).trimmed());
    }
    if (!slot) slot = lastChosen_;
    if (slot) grid_->button(*slot)->click();
}

movrant::RateSet ConverterWindow::ratesInForce() const {
    const RateSetKind set = CurrencyTable::rateSetInForce(base());
    movrant::RateSet rates;
    for (int slot = 0; slot < SlotCount; ++slot) {
        // A rate too long for its box is no rate: its result stays empty.
        const QString text = grid_->rateBox(set, slot)->text();
        if (!CurrencyGrid::isTooLong(text))
            rates[static_cast<std::size_t>(slot)] = text.toStdString();
    }
    return rates;
}

BaseMode ConverterWindow::base() const {
    return menu_.dollarBaseAction->isChecked() ? BaseMode::DollarBase : BaseMode::EuroBase;
}

// ---- Display options -----------------------------------------------------

void ConverterWindow::chooseFormat(QAction* action, const QString& fmt) {
    fmt_ = fmt;
    store_.save(SettingsKeys::formatSection, SettingsKeys::formatKey, fmt_);
    refreshStoreProblem();
    setFormatMarks(action);
}

void ConverterWindow::setFormatMarks(QAction* chosen) {
    // The actions form an exclusive group: checking one unchecks the others.
    chosen->setChecked(true);
}

void ConverterWindow::switchBase() {
    // The menu has just toggled the mark: it names the new base. The front
    // face shows the base currency, the back face the US Dollar.
    const bool dollarBase = menu_.dollarBaseAction->isChecked();
    coin_->setFrontFace(flagFace(dollarBase ? movrant::DollarSlot : movrant::EuroSlot));
    store_.save(SettingsKeys::startupSection, SettingsKeys::dollarBaseKey,
                dollarBase ? SettingsKeys::trueText : SettingsKeys::falseText);
    refreshStoreProblem();
    coin_->setBackFace(flagFace(movrant::DollarSlot));
}

bool ConverterWindow::animationsOn() const { return menu_.animationsAction->isChecked(); }

void ConverterWindow::switchAnimations() {
    // The menu has just toggled the mark.
    coin_->setAnimated(animationsOn());
    store_.save(SettingsKeys::startupSection, SettingsKeys::animationsKey,
                animationsOn() ? SettingsKeys::trueText : SettingsKeys::falseText);
    refreshStoreProblem();
}

// ---- Rate edit mode --------------------------------------------------------

bool ConverterWindow::inEditMode() const { return !menu_.exitAction->isEnabled(); }

namespace {

std::size_t setIndex(RateSetKind set) { return set == RateSetKind::PerEuro ? 0 : 1; }

// Why a rate text cannot be kept, naming the rate ("German Mark rate per
// euro is zero"); empty when it can be kept.
QString rateRefusal(const QString& text, const QString& rate) {
    if (CurrencyGrid::isTooLong(text)) {
        return ConverterWindow::tr("%1 is longer than %2 characters")
            .arg(rate, QLocale(QLocale::English).toString(CurrencyGrid::NumberTextLimit));
    }
    const std::string digits = text.toStdString();
    switch (movrant::numberTextFault(digits)) {
    case movrant::NumberTextFault::None:
        break;
    case movrant::NumberTextFault::NotANumber:
        return ConverterWindow::tr("%1 is not a number").arg(rate);
    case movrant::NumberTextFault::DecimalComma:
        return ConverterWindow::tr(
                   "%1 has a decimal comma: use '.' for decimals, ',' only between groups of "
                   "three digits")
            .arg(rate);
    case movrant::NumberTextFault::NotFinite:
        return ConverterWindow::tr("%1 is not finite").arg(rate);
    }
    // A rate of zero converts nothing.
    if (movrant::textToNumber(digits).value_or(0) == 0)
        return ConverterWindow::tr("%1 is zero").arg(rate);
    return QString();
}

}  // namespace

void ConverterWindow::enterEditMode() {
    for (const RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            ratesOnEntry_[setIndex(set)][static_cast<std::size_t>(slot)] =
                grid_->rateBox(set, slot)->text();
        }
    }
    menu_.normalModeAction->setEnabled(true);
    menu_.cancelEditAction->setEnabled(true);
    menu_.editModeAction->setEnabled(false);
    menu_.exitAction->setEnabled(false);
    grid_->setRateBoxesVisible(CurrencyTable::rateSetInForce(base()), true);
    grid_->setResultBoxesVisible(false);
    amountBox_->hide();
    promptLabel_->hide();
    statusLine_->setActivity(
        tr("Edit the rates, then Tools > Normal Mode (Ctrl+N) checks and keeps them; Esc discards "
           "the changes"));
}

void ConverterWindow::leaveEditMode() {
    // The set of the base in force now, whichever set was shown on entry.
    // The rates up to the first one that is not a number are kept, in one
    // write; a rate that differs from its text on entry makes them rates
    // edited by hand, today.
    const RateSetKind set = CurrencyTable::rateSetInForce(base());
    QList<SettingsStore::Entry> passed;
    bool edited = false;
    std::optional<int> refused;
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (CurrencyTable::isFixedRate(set, slot)) continue;
        const QString text = grid_->rateBox(set, slot)->text();
        rateProblem_ = rateRefusal(text, grid_->rateBox(set, slot)->accessibleName());
        if (!rateProblem_.isEmpty()) {
            refused = slot;
            break;
        }
        passed.append({SettingsKeys::ratesSection, SettingsKeys::rateKey(set, slot), text});
        edited = edited || text != ratesOnEntry_[setIndex(set)][static_cast<std::size_t>(slot)];
        grid_->setRateBoxColour(set, slot, CurrencyTable::rateBoxColour(set, slot));
    }
    if (edited) {
        RateSource source;
        source.kind = RateSource::Kind::Hand;
        source.updated = QDateTime::currentDateTime();
        source.date = source.updated.date();
        passed.append(source.entries());
        statusLine_->setRateSource(source, source.date);
    }
    if (!passed.isEmpty()) {
        store_.saveBatch(passed);
        refreshStoreProblem();
    }
    showProblem();
    if (refused) {
        grid_->setRateBoxColour(set, *refused, movrant::RefusalRed);
        messages_.show(this, tr("Please enter a number"), QMessageBox::NoIcon);
        return;
    }
    returnToNormalMode();
}

void ConverterWindow::cancelEditMode() {
    if (!inEditMode()) return;
    for (const RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
        for (int slot = 0; slot < SlotCount; ++slot) {
            if (CurrencyTable::isFixedRate(set, slot)) continue;
            grid_->rateBox(set, slot)->setText(
                ratesOnEntry_[setIndex(set)][static_cast<std::size_t>(slot)]);
            grid_->setRateBoxColour(set, slot, CurrencyTable::rateBoxColour(set, slot));
        }
    }
    returnToNormalMode();
}

void ConverterWindow::returnToNormalMode() {
    grid_->setRateBoxesVisible(RateSetKind::PerEuro, false);
    grid_->setRateBoxesVisible(RateSetKind::PerDollar, false);
    grid_->setResultBoxesVisible(true);
    amountBox_->show();
    promptLabel_->show();
    menu_.normalModeAction->setEnabled(false);
    menu_.cancelEditAction->setEnabled(false);
    menu_.editModeAction->setEnabled(true);
    menu_.exitAction->setEnabled(true);
    rateProblem_.clear();
    showProblem();
    statusLine_->setActivity(QString());
}

// ---- Help menu -------------------------------------------------------------

void ConverterWindow::showHelp() { emit helpRequested(); }

void ConverterWindow::showAbout() { emit aboutRequested(); }

// ---- Closing ---------------------------------------------------------------

void ConverterWindow::setSplashWindow(QWidget* splash) { splash_ = splash; }

void ConverterWindow::setAboutWindow(QWidget* about) { about_ = about; }

void ConverterWindow::closeEvent(QCloseEvent* event) {
    // The Exit command and every close request: the other windows first,
    // then the unload check.
    if (splash_) splash_->close();
    if (about_) about_->close();
    if (inEditMode()) {
        event->ignore();
        messages_.show(this, tr("Sorry, Can't Exit while in Edit Mode"), QMessageBox::Information);
        return;
    }
    closed_ = true;
    ratesCommands_->cancel();  // no late write after the window has gone
    event->accept();
}
