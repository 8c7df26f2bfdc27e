#include "ui/converter/converterwindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPalette>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <string>

#include "core/conversion.h"
#include "core/numbertext.h"
#include "i18n/currencytexts.h"
#include "settings/ratesource.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "settings/storedchoices.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/colours.h"
#include "ui/common/designsize.h"
#include "ui/common/labelfitter.h"
#include "ui/common/messageboxes.h"
#include "ui/common/numberboxfitter.h"
#include "ui/common/pictures.h"
#include "ui/common/shapewidget.h"
#include "ui/common/twips.h"
#include "ui/converter/clicksound.h"
#include "ui/converter/currencychooser.h"
#include "ui/converter/currencygridarea.h"
#include "ui/converter/inspectionaids.h"
#include "ui/converter/pastdaycommands.h"
#include "ui/converter/rateeditsession.h"
#include "ui/converter/ratescommands.h"
#include "ui/converter/resultsexport.h"
#include "ui/converter/shortcutprecedence.h"
#include "ui/converter/statusline.h"
#include "ui/converter/storewatcher.h"

using movrant::BaseMode;
using movrant::CurrencyTable;
using movrant::RateSetKind;

namespace {

// A currency's flag as a face of the coin, drawn at the window's scale.
CoinSpinner::FacePicture flagFace(int slot) {
    return [slot](qreal ratio) { return Pictures::currencyPicture(slot, ratio); };
}

// Where the client area, below the menu bar, opens on the screen.
constexpr int ClientLeftOnScreen = 105, ClientTopOnScreen = 660;

// The roll-down: from a thin strip in steps of 100 twips, at most 6571 passes.
constexpr int StripHeight = 405;
constexpr int RollStep = 100;
constexpr int RollPassLimit = 6571;

constexpr int CoinPixels = 32;
constexpr int CoinMargin = 3;  // the tile around the coin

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
    auto* column = new QVBoxLayout(client);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    topStrip_ = new QWidget(client);
    topStrip_->setObjectName(QStringLiteral("topStrip"));
    column->addWidget(topStrip_);
    grid_ = new CurrencyGrid;
    gridArea_ = new CurrencyGridArea(grid_, client);
    column->addWidget(gridArea_, 1);

    // The status line lies below the client area.
    statusLine_ = new StatusLine(this);
    statusBar()->setSizeGripEnabled(false);
    statusBar()->addWidget(statusLine_, 1);
    statusLine_->setRateSource(RateSource(), QDate::currentDate());
    // Trouble found while the store opened is reported at once.
    store_.setProblemReporter([this](const QString& text) { showStoreProblem(text); });

    buildTopStrip(topStrip_);
    buildCoin(topStrip_);

    shortcutPrecedence_ = new ShortcutPrecedence(menu_.shortcutActions(), this);
    shortcutPrecedence_->watch(amountBox_);
    shortcutPrecedence_->watch(magnifierBox_);
    for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
        for (const RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar})
            shortcutPrecedence_->watch(grid_->rateBox(set, id));
    }
    connect(grid_, &CurrencyGrid::currenciesChanged, this, [this] {
        for (const int id : grid_->currencies()) shortcutPrecedence_->watch(grid_->resultBox(id));
    });
    connect(grid_, &CurrencyGrid::currencyClicked, this, &ConverterWindow::convertFrom);

    ratesCommands_ = new RatesCommands(this, store_, fetcher, messages_, *grid_, *statusLine_);
    storeWatcher_ = new StoreWatcher(store_, this);
    resultsExport_ = std::make_unique<ResultsExport>(this, *grid_, *statusLine_, messages_);
    editSession_ = std::make_unique<RateEditSession>(*grid_);
    connectMenu();
    connectRatesCommands();
    pastDayCommands_ = new PastDayCommands(this, store_, messages_, *grid_, *statusLine_);
    connectPastDayCommands();
    connect(amountBox_, &QLineEdit::returnPressed, this, &ConverterWindow::convertFromAmountBox);
    new InspectionAids(*grid_, amountBox_, magnifierBox_, magnifierPicture_, menu_.dollarBaseAction,
                       this);
    showCurrencies(movrant::CurrencyCatalogue::windowCurrencies());
    // The amount box comes first: it has the focus when the window opens.
    amountBox_->setFocus();
    resize(sizeHint().width(), fullHeight());
}

ConverterWindow::~ConverterWindow() { store_.setProblemReporter(nullptr); }

void ConverterWindow::buildTopStrip(QWidget* strip) {
    // The prompt, the amount box, the magnifier's picture and the coin in a
    // row; the magnifier box, hidden until asked for, over the prompt and
    // the amount box.
    auto* row = new QGridLayout(strip);
    row->setContentsMargins(DesignSize::scaled(9, font()), 0, DesignSize::scaled(9, font()), 1);
    row->setHorizontalSpacing(DesignSize::scaled(6, font()));
    row->setVerticalSpacing(0);

    promptLabel_ = new QLabel(strip);
    promptLabel_->setObjectName(QStringLiteral("Label1"));
    promptLabel_->setAlignment(Qt::AlignCenter);
    // The prompt's width is the row's, whatever it says: a long one shrinks.
    promptLabel_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    promptLabel_->setMinimumWidth(DesignSize::scaled(120, font()));
    LabelFitter::attach(promptLabel_);
    row->addWidget(promptLabel_, 0, 0);

    amountBox_ = new QLineEdit(QStringLiteral("1"), strip);
    amountBox_->setObjectName(QStringLiteral("Text1"));
    amountBox_->setAccessibleName(tr("Amount"));
    amountBox_->setToolTip(
        tr("Make a conversion and then While the cursor is inside a text box Press and Hold {F9}"));
    amountBox_->setFixedWidth(DesignSize::scaled(207, font()));
    CurrencyGrid::limitLength(amountBox_);
    NumberBoxFitter::attach(amountBox_);
    row->addWidget(amountBox_, 0, 1);
    row->setColumnStretch(0, 1);

    // The magnifier, hidden until asked for.
    magnifierBox_ = new QLineEdit(strip);
    magnifierBox_->setObjectName(QStringLiteral("Text4"));
    magnifierBox_->setAlignment(Qt::AlignCenter);
    QFont large(QStringLiteral("MS Sans Serif"), 24);
    large.setStyleHint(QFont::SansSerif);
    magnifierBox_->setFont(large);
    // It covers what lies under it and never makes the row larger.
    magnifierBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    magnifierBox_->hide();
    row->addWidget(magnifierBox_, 0, 0, 1, 3);

    magnifierPicture_ = new QLabel(strip);
    magnifierPicture_->setObjectName(QStringLiteral("Image1"));
    magnifierPicture_->setFixedSize(Pictures::IconSize);
    magnifierPicture_->hide();
    // The picture's place is kept while it is hidden.
    QSizePolicy keep = magnifierPicture_->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    magnifierPicture_->setSizePolicy(keep);
    row->addWidget(magnifierPicture_, 0, 3);
}

void ConverterWindow::buildCoin(QWidget* strip) {
    // A white square with a plain outline behind the coin.
    // Drawn as the splash draws its tile: a QFrame's box loses its right and
    // bottom lines at fractional screen scales such as 1.25.
    coinTile_ = new ShapeWidget(ShapeWidget::Kind::Rectangle, Qt::black, QColor(Qt::white), strip);
    coinTile_->setObjectName(QStringLiteral("Shape1"));
    auto* inTile = new QVBoxLayout(coinTile_);
    inTile->setContentsMargins(CoinMargin, CoinMargin, CoinMargin, CoinMargin);

    const QSize coinSize(CoinPixels, CoinPixels);
    coin_ = new CoinSpinner(coinTile_, coinSize, coinSize, coinSize,
                            palette().color(QPalette::Window), this);
    coin_->setObjectName(QStringLiteral("coin"));
    coin_->timer().setObjectName(QStringLiteral("Timer1"));
    coin_->display()->setObjectName(QStringLiteral("picDisplay"));
    coin_->display()->setFixedSize(coinSize);
    inTile->addWidget(coin_->display());
    coin_->setFrontFace(flagFace(movrant::EuroSlot));
    coin_->setBackFace(CoinSpinner::FacePicture(Pictures::dollarSign));
    coinTile_->setFixedSize(coinSize + QSize(2 * CoinMargin, 2 * CoinMargin));
    auto* row = static_cast<QGridLayout*>(strip->layout());
    row->addWidget(coinTile_, 0, 4);
    row->setColumnMinimumWidth(5, 0);

    // The magnifier is drawn over everything in the top strip.
    magnifierBox_->raise();
    magnifierPicture_->raise();
}

// ---- The currencies shown ------------------------------------------------------

void ConverterWindow::showCurrencies(const movrant::CurrencyList& shown) {
    grid_->setCurrencies(shown);
    // Tab goes from the amount box through the buttons in their order.
    QWidget* previous = amountBox_;
    for (const int id : grid_->currencies()) {
        setTabOrder(previous, grid_->button(id));
        previous = grid_->button(id);
    }
    grid_->markMissingRates(ratesInForce());
    fitToScreen();
}

void ConverterWindow::fitToScreen() {
    // The room the screen leaves the grid: its available area less the
    // window's frame and the window's other parts.
    const QScreen* where = screen();
    if (!where) return;
    const QSize frame = isVisible() ? frameGeometry().size() - geometry().size() : QSize();
    const QSize available = where->availableGeometry().size() - frame;
    const int others =
        menuBar()->sizeHint().height() + topStrip_->sizeHint().height() + statusBarHeight();
    const QSize room(available.width(), available.height() - others);
    const int scrollBar = gridArea_->verticalScrollBar()->sizeHint().width();
    grid_->setAvailableWidth(room.width() - 2 * gridArea_->frameWidth() - scrollBar);
    gridArea_->setRoom(room);
    // The grid lies in the area's viewport, outside any layout: the area
    // passes its new size on.
    gridArea_->updateGeometry();
    if (fitted_) fixSize();
}

void ConverterWindow::fixSize() {
    // The window is as large as its contents need, no larger, no smaller.
    fitted_ = true;
    centralWidget()->layout()->activate();
    const QSize full(sizeHint().width(), fullHeight());
    setMinimumSize(full);
    setMaximumSize(full);
    resize(full);
    // Wholly on the screen.
    if (!screen()) return;
    const QRect available = screen()->availableGeometry();
    const QRect outer = frameGeometry();
    if (available.contains(outer)) return;
    const QPoint inside(
        std::clamp(outer.left(), available.left(),
                   std::max(available.left(), available.right() - outer.width() + 1)),
        std::clamp(outer.top(), available.top(),
                   std::max(available.top(), available.bottom() - outer.height() + 1)));
    move(pos() + inside - outer.topLeft());
}

void ConverterWindow::chooseCurrencies() {
    if (inEditMode()) return;
    auto* chooser = new CurrencyChooser(grid_->currencies(), this);
    chooser->setAttribute(Qt::WA_DeleteOnClose);
    connect(chooser, &QDialog::accepted, this, [this, chooser] { applyChoice(chooser->chosen()); });
    chooser->open();
}

void ConverterWindow::applyChoice(const movrant::CurrencyList& shown) {
    if (shown.empty() || shown == grid_->currencies()) return;
    showCurrencies(shown);
    store_.saveBatch({StoredChoices::shownCurrenciesEntry(store_, grid_->currencies())});
    refreshStoreProblem();
    // The results of the last conversion, into the new list.
    if (converted_) showResults(conversion(converted_->amount, converted_->slot, ratesInForce()));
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
    connect(menu_.chooseCurrenciesAction, &QAction::triggered, this,
            &ConverterWindow::chooseCurrencies);
    connect(menu_.helpAction, &QAction::triggered, this, &ConverterWindow::showHelp);
    connect(menu_.aboutAction, &QAction::triggered, this, &ConverterWindow::showAbout);
}

void ConverterWindow::connectRatesCommands() {
    connect(menu_.updateRatesAction, &QAction::triggered, ratesCommands_,
            &RatesCommands::updateFromEcb);
    connect(menu_.importRatesAction, &QAction::triggered, ratesCommands_,
            &RatesCommands::importFile);
    connect(menu_.resetRatesAction, &QAction::triggered, ratesCommands_,
            &RatesCommands::resetToBuiltIn);
    connect(ratesCommands_, &RatesCommands::ended, this, [this] {
        refreshStoreProblem();
        grid_->markMissingRates(ratesInForce());
    });
    connect(ratesCommands_, &RatesCommands::ratesChanged, this, [this] {
        grid_->markMissingRates(ratesInForce());
        redoLastConversion();
    });
    connect(storeWatcher_, &StoreWatcher::changedElsewhere, this, &ConverterWindow::followStore);
    connect(storeWatcher_, &StoreWatcher::waitingChoicesWritten, this,
            &ConverterWindow::refreshStoreProblem);
    // New rates only outside edit mode, like Edit Mode itself: whatever
    // enters edit mode disables that action, and a running download ends.
    connect(menu_.editModeAction, &QAction::enabledChanged, this, [this](bool enabled) {
        menu_.chooseCurrenciesAction->setEnabled(enabled);
        menu_.updateRatesAction->setEnabled(enabled);
        menu_.importRatesAction->setEnabled(enabled);
        menu_.resetRatesAction->setEnabled(enabled);
        if (!enabled) ratesCommands_->cancel();
    });
}

void ConverterWindow::connectPastDayCommands() {
    connect(menu_.pastDayAction, &QAction::triggered, pastDayCommands_,
            &PastDayCommands::choosePastDay);
    connect(menu_.currentRatesAction, &QAction::triggered, pastDayCommands_,
            &PastDayCommands::backToCurrentRates);
    // A past day's rates are not edited: edit mode waits until going back,
    // and no past day is chosen in edit mode (normalModeAction is on there).
    // The last conversion is done again on the rates that came into force.
    connect(pastDayCommands_, &PastDayCommands::pastDayShownChanged, this, [this](bool shown) {
        menu_.editModeAction->setEnabled(!shown);
        menu_.currentRatesAction->setEnabled(shown);
        grid_->markMissingRates(ratesInForce());
        redoLastConversion();
    });
    connect(menu_.normalModeAction, &QAction::enabledChanged, this, [this](bool editing) {
        menu_.pastDayAction->setEnabled(!editing);
        if (editing) pastDayCommands_->cancel();
    });
}

// ---- Start-up ------------------------------------------------------------

int ConverterWindow::statusBarHeight() const {
    const QStatusBar* bar = statusBar();
    return bar->isHidden() ? 0 : bar->sizeHint().height();
}

int ConverterWindow::menuBarHeight() const {
    const QMenuBar* bar = menuBar();
    const int barHeight = bar->heightForWidth(qMax(width(), bar->minimumWidth()));
    return barHeight < 0 ? bar->sizeHint().height() : barHeight;
}

int ConverterWindow::fullHeight() const {
    return menuBarHeight() + centralWidget()->sizeHint().height() + statusBarHeight();
}

void ConverterWindow::load() {
    coin_->start();

    // 1. A thin strip at the design position: the client area's corner at
    // (105, 660) twips on the screen, below the menu bar.
    const QPoint screenCorner = screen() ? screen()->geometry().topLeft() : QPoint();
    heightTwips_ = StripHeight;
    setGeometry(QRect(screenCorner
                          + QPoint(Twips::toPixels(ClientLeftOnScreen),
                                   Twips::toPixels(ClientTopOnScreen) - menuBarHeight()),
                      QSize(width(), Twips::toPixels(StripHeight))));
    // 2. Shown at once, while the rest of the load runs.
    show();
    // 3.-6. The stored settings.
    readBase();
    readFormat();
    readRates(RateSetKind::PerEuro);
    readRates(RateSetKind::PerDollar);
    readRateSource();
    showCurrencies(StoredChoices::shownCurrencies(store_));
    // A past day chosen before the last exit, looked up in the background.
    pastDayCommands_->restore();
    readAnimations();  // before the first tick
    // 7. Roll down, letting pending events run between the steps.
    if (!rollDown()) return;
    // 8. The full height, which the window keeps.
    setHeightInTwips(fullHeight() * Twips::PerPixel);
    if (height() == fullHeight()) fixSize();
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
    for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
        if (CurrencyTable::isFixedRate(set, id)) continue;
        QLineEdit* box = grid_->rateBox(set, id);
        const SettingsKeys::RateLocation where = SettingsKeys::rateLocation(set, id);
        box->setText(store_.value(where.section, where.key, box->text()));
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

void ConverterWindow::convertFrom(int id) {
    playClickSound();
    convert(id);
}

void ConverterWindow::redoLastConversion() {
    // The same amount from the same currency, on the rates in force now.
    if (!converted_) return;
    amountBox_->setText(converted_->amount);
    convert(converted_->slot);
}

void ConverterWindow::convert(int id) {
    if (!grid_->isShown(id)) return;
    lastChosen_ = id;

    // A text too long for the box may have been cut: refused as a whole, for
    // that reason, like any amount that is not a number.
    if (CurrencyGrid::isTooLong(amountBox_->text())) {
        amountBox_->clear();
        showRefusal(tr("Too long: %1 characters at most")
                        .arg(QLocale(QLocale::English).toString(CurrencyGrid::NumberTextLimit)));
        return;
    }
    const movrant::RateSet rates = ratesInForce();
    grid_->markMissingRates(rates);
    // A currency without a rate converts nothing.
    if (rates[static_cast<std::size_t>(id)].empty()) {
        showRefusal(CurrencyGrid::noRateText());
        return;
    }

    const movrant::ConversionResult result = conversion(amountBox_->text(), id, rates);
    showResults(result);
    const QString amount = QString::fromStdString(result.amountText);
    if (amountBox_->text() != amount) amountBox_->setText(amount);
    promptLabel_->setText(promptText(result.prompt, id));
    setReadableTextColour(promptLabel_, toQColor(result.promptColour));
    if (result.backFaceSlot) coin_->setBackFace(flagFace(*result.backFaceSlot));
    if (result.backFaceSlot) {
        converted_ = Converted{amount, id};
        updateResultActions();
    }
}

void ConverterWindow::showRefusal(const QString& text) {
    promptLabel_->setText(text);
    setReadableTextColour(promptLabel_, toQColor(movrant::RefusalRed));
}

movrant::ConversionResult ConverterWindow::conversion(const QString& amount, int id,
                                                      const movrant::RateSet& rates) const {
    const movrant::CurrencyList& shown = grid_->currencies();
    movrant::ResultTexts previous;
    previous.reserve(shown.size());
    for (const int each : shown) previous.push_back(grid_->resultBox(each)->text().toStdString());
    return movrant::convertAmount(amount.toStdString(), id, base(), rates, fmt_.toStdString(),
                                  shown, previous);
}

void ConverterWindow::showResults(const movrant::ConversionResult& result) {
    const movrant::CurrencyList& shown = grid_->currencies();
    for (std::size_t place = 0; place < shown.size(); ++place) {
        grid_->resultBox(shown[place])->setText(QString::fromStdString(result.results[place]));
    }
    // Long results widen the boxes, and the window with them.
    if (grid_->fitBoxesToResults()) fitToScreen();
}

// ---- Results out of the window ---------------------------------------------

void ConverterWindow::updateResultActions() {
    const bool enabled = converted_.has_value() && !inEditMode();
    menu_.copyResultsAction->setEnabled(enabled);
    menu_.saveResultsAction->setEnabled(enabled);
}

void ConverterWindow::copyResults() {
    if (menu_.copyResultsAction->isEnabled())
        resultsExport_->copy(converted_->amount, converted_->slot);
}

void ConverterWindow::saveResults() {
    if (menu_.saveResultsAction->isEnabled())
        resultsExport_->save(converted_->amount, converted_->slot);
}

void ConverterWindow::setSaveFileChooser(SaveFileChooser& chooser) {
    resultsExport_->setSaveFileChooser(chooser);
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
    if (prompt == movrant::CurrencyCatalogue::at(chosenSlot).name) {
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
        slot = movrant::CurrencyCatalogue::idFromCode(match.captured(2).toStdString());
        if (slot && !grid_->isShown(*slot)) slot.reset();
        if (slot) amountBox_->setText(match.captured(1).trimmed());
    }
    if (!slot) slot = lastChosen_;
    if (slot && grid_->isShown(*slot)) grid_->button(*slot)->click();
}

movrant::RateSet ConverterWindow::ratesInForce() const {
    const RateSetKind set = CurrencyTable::rateSetInForce(base());
    movrant::RateSet rates;
    for (int id = 0; id < movrant::CurrencyCatalogue::Size; ++id) {
        // A rate too long for its box is no rate: its result stays empty.
        const QString text = grid_->rateBox(set, id)->text();
        if (!CurrencyGrid::isTooLong(text))
            rates[static_cast<std::size_t>(id)] = text.toStdString();
    }
    return rates;
}

BaseMode ConverterWindow::base() const {
    return menu_.dollarBaseAction->isChecked() ? BaseMode::DollarBase : BaseMode::EuroBase;
}

// ---- Display options -----------------------------------------------------

void ConverterWindow::chooseFormat(QAction* action, const QString& fmt) {
    fmt_ = fmt;
    if (!store_.saveChoice(SettingsKeys::formatSection, SettingsKeys::formatKey, fmt_))
        storeWatcher_->writeWaitingChoices();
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
    if (!store_.saveChoice(SettingsKeys::startupSection, SettingsKeys::dollarBaseKey,
                           dollarBase ? SettingsKeys::trueText : SettingsKeys::falseText))
        storeWatcher_->writeWaitingChoices();
    refreshStoreProblem();
    coin_->setBackFace(flagFace(movrant::DollarSlot));
    grid_->markMissingRates(ratesInForce());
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

void ConverterWindow::enterEditMode() {
    editSession_->begin(storeWatcher_->read());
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
    // The rates changed up to the first one refused are kept, in one write,
    // as rates edited by hand, today.
    RateEditSession::Sweep sweep = editSession_->sweep(CurrencyTable::rateSetInForce(base()));
    rateProblem_ = sweep.problem;
    const bool changedElsewhere = editSession_->storeChangedSince(storeWatcher_->read());
    if (!sweep.entries.isEmpty()) {
        if (changedElsewhere) {
            messages_.show(this,
                           tr("Another Movrant window or the command line changed the stored "
                              "rates while you edited them: only the rates you changed are "
                              "stored, the others are taken from the store."),
                           QMessageBox::Information);
        }
        RateSource source;
        source.kind = RateSource::Kind::Hand;
        source.updated = QDateTime::currentDateTime();
        source.date = source.updated.date();
        const QList<SettingsStore::Entry> rates = sweep.entries;
        sweep.entries.append(source.entries());
        if (store_.saveBatch(sweep.entries)) {
            sweep.entries = rates;
            editSession_->stored(sweep);
        }
        statusLine_->setRateSource(source, source.date);
        refreshStoreProblem();
    }
    showProblem();
    if (sweep.refusedSlot) {
        messages_.show(this, sweep.message, QMessageBox::NoIcon);
        return;
    }
    returnToNormalMode();
    if (changedElsewhere) followStore();
}

void ConverterWindow::cancelEditMode() {
    if (!inEditMode()) return;
    // What a stopped sweep stored goes back too, so that boxes and store agree.
    const QList<SettingsStore::Entry> undo = editSession_->cancel();
    if (!undo.isEmpty()) {
        (void)store_.saveBatch(undo);
        refreshStoreProblem();
        statusLine_->setRateSource(editSession_->sourceOnEntry(), QDate::currentDate());
    }
    returnToNormalMode();
    followStore();  // what another instance stored meanwhile
}

void ConverterWindow::followStore() {
    // Edit mode looks at the store when it ends, and going back from a past
    // day reads the rates stored then.
    if (!inEditMode() && !pastDayCommands_->isShowingPastDay())
        ratesCommands_->takeFromStore(storeWatcher_->read());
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
    grid_->markMissingRates(ratesInForce());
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
