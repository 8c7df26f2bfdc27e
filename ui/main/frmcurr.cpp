/*
 * Builds and runs the converter window. The constructor lays out the client area in twips: the
 * framed grid, then the top strip with prompt, amount box and magnifier, then the coin. It then
 * wires the menu entries and the 24 buttons. Load, called after construction, shows a thin strip,
 * fills in the base, format and rates from the settings store and rolls the window down to full
 * height. A button click reads the amount, base and rate set in force from the controls, hands
 * them to ConvertAmount and writes its texts back. Edit mode swaps the result boxes for the rate
 * boxes; leaving it checks and saves each rate.
 */
#include "ui/main/frmcurr.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "core/conversion.h"
#include "core/numbertext.h"
#include "settings/settingskeys.h"
#include "settings/settingsstore.h"
#include "ui/decor/coinspinner.h"
#include "ui/decor/pictures.h"
#include "ui/main/clicksound.h"
#include "ui/main/inspectionaids.h"
#include "ui/main/messageboxes.h"
#include "ui/main/rgbcolour.h"
#include "ui/main/shortcutprecedence.h"
#include "ui/decor/twips.h"

using movrant::BaseMode;
using movrant::CurrencyTable;
using movrant::RateSetKind;
using movrant::SlotCount;

namespace {

// The client area, below the menu bar, and where it opens on the screen.
constexpr int ClientWidth = 9300, ClientHeight = 5880;
// Where Load puts the client area's top-left corner, measured from the screen's corner; the menu
// bar sits above it.
constexpr int ClientLeftOnScreen = 105, ClientTopOnScreen = 660;

// The roll-down: from a thin strip in steps of 100 twips, at most 6571 passes.
constexpr int StripHeight = 405;
constexpr int RollStep = 100;
// Caps the passes when the height never gets past the full height, as when the window keeps
// refusing a larger size.
constexpr int RollPassLimit = 6571;

constexpr int CoinPixels = 32;

// These texts are passed to ConvertAmount as they stand and compared verbatim with the stored
// format.
const QString FormatIntegers = QStringLiteral("###,##0");
const QString FormatOneDecimal = QStringLiteral("###,##0.0");
const QString FormatTwoDecimals = QStringLiteral("###,##0.00");

// A QLabel draws its text in the WindowText role, so this recolours the prompt and leaves its
// background alone.
void SetTextColour(QWidget* widget, movrant::Rgb colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, ToQColor(colour));
    widget->setPalette(palette);
}

}  // namespace

// Nothing is read from the store here; the window is only built and wired, at full size, until
// Load runs.
frmCurr::frmCurr(SettingsStore& store, ClickSound& clickSound, MessageBoxes& messages,
                 QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint),
      store_(store),
      clickSound_(clickSound),
      messages_(messages),
      menu_(menuBar()) {
    setObjectName(QStringLiteral("frmCurr"));
    setWindowTitle(QStringLiteral("Movrant"));
    setWindowIcon(Pictures::ProgramIcon());
    // The roll-down starts from a strip thinner than the menu bar.
    setMinimumHeight(1);

    // Everything but the menu bar lies in this widget, placed in twips from its top-left corner.
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);

    // Creation order is stacking order: the frame lies behind the grid, the
    // magnifier above the prompt and the amount box.
    frame1_ = new QFrame(client);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame1_->setGeometry(Twips::ToRect(0, 585, 9285, 5280));

    // The grid must exist before BuildCoin, which takes the euro picture from it.
    grid_ = std::make_unique<CurrencyGrid>(client);
    // Must run before BuildCoin, which raises the magnifier controls made here.
    BuildTopStrip(client);
    BuildCoin(client);
    // The amount box comes first: it has the focus when the window opens.
    setTabOrder(text1_, grid_->Button(1));
    text1_->setFocus();

    // Built after every box exists: it watches each QLineEdit found in the client area now, and a
    // box added later is not watched.
    shortcutPrecedence_ = new ShortcutPrecedence(menu_.ShortcutEntries(), this);
    for (QLineEdit* box : client->findChildren<QLineEdit*>()) shortcutPrecedence_->Watch(box);

    ConnectMenu();
    // Each lambda captures its own index, 1 to 24, by value.
    for (int index = 1; index <= SlotCount; ++index) {
        connect(grid_->Button(index), &QToolButton::clicked, this,
                [this, index] { Cmd1Click(index); });
    }
    // Opens at full size; Load shrinks the window to the strip and rolls it back down.
    resize(Twips::ToPixels(ClientWidth), FullHeight());
    // Created last because it finds the controls by object name when built; as a child of the
    // window it dies with it.
    new InspectionAids(this);
}

frmCurr::~frmCurr() = default;

void frmCurr::BuildTopStrip(QWidget* client) {
    label1_ = new QLabel(client);
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setAlignment(Qt::AlignCenter);
    label1_->setGeometry(Twips::ToRect(450, 225, 2535, 255));

    text1_ = new QLineEdit(QStringLiteral("1"), client);
    // Text1, Text4 and Image1 are the names InspectionAids finds these controls by; renaming one
    // drops its aids.
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setAccessibleName(QStringLiteral("Amount"));
    text1_->setToolTip(QStringLiteral(
        "Make a conversion and then While the cursor is inside a text box Press and Hold {F9}"));
    text1_->setGeometry(Twips::ToRect(3240, 135, 3105, 375));

    // The magnifier, hidden until asked for.
    text4_ = new QLineEdit(client);
    text4_->setObjectName(QStringLiteral("Text4"));
    text4_->setAlignment(Qt::AlignCenter);
    // The style hint lets Qt fall back to some sans-serif family where this one is missing.
    QFont large(QStringLiteral("MS Sans Serif"), 24);
    large.setStyleHint(QFont::SansSerif);
    text4_->setFont(large);
    text4_->setGeometry(Twips::ToRect(135, 45, 7260, 555));
    text4_->hide();

    image1_ = new QLabel(client);
    image1_->setObjectName(QStringLiteral("Image1"));
    image1_->setGeometry(Twips::ToRect(7515, 45, 480, 480));
    image1_->hide();
}

void frmCurr::BuildCoin(QWidget* client) {
    // A white square with a plain outline behind the coin.
    shape1_ = new QFrame(client);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setFrameStyle(QFrame::Box | QFrame::Plain);
    shape1_->setLineWidth(1);
    QPalette white = shape1_->palette();
    white.setColor(QPalette::Window, Qt::white);
    shape1_->setPalette(white);
    // Without auto-fill the white Window colour would not be painted behind the outline.
    shape1_->setAutoFillBackground(true);
    shape1_->setGeometry(Twips::ToRect(8190, 0, 570, 570));

    const QSize coinSize(CoinPixels, CoinPixels);
    coin_ = new CoinSpinner(client, coinSize, coinSize, coinSize,
                            palette().color(QPalette::Window), this);
    coin_->setObjectName(QStringLiteral("coin"));
    coin_->Timer().setObjectName(QStringLiteral("Timer1"));
    coin_->Display()->setObjectName(QStringLiteral("picDisplay"));
    coin_->Display()->setGeometry(Twips::ToRect(8235, 45, 480, 480));
    // Raised over the white square made just before, so the coin sits inside its outline.
    coin_->Display()->raise();
    // ReadBase replaces this euro face with the dollar when the stored base says so.
    coin_->SetFrontFace(grid_->Picture(movrant::EuroSlot));
    coin_->SetBackFace(Pictures::DollarSign());

    // The magnifier is drawn over everything in the top strip.
    text4_->raise();
    image1_->raise();
}

void frmCurr::ConnectMenu() {
    // Exit goes through close, so it meets the same edit-mode check in closeEvent as any other
    // close request.
    connect(menu_.mnuexit, &QAction::triggered, this, &frmCurr::close);
    connect(menu_.EditMenu, &QAction::triggered, this, &frmCurr::EnterEditMode);
    connect(menu_.NormalMenu, &QAction::triggered, this, &frmCurr::LeaveEditMode);
    // Each format entry passes itself, to move the check mark, and its own format text.
    connect(menu_.IntegerMenu, &QAction::triggered, this,
            [this] { ChooseFormat(menu_.IntegerMenu, FormatIntegers); });
    connect(menu_.OneMenu, &QAction::triggered, this,
            [this] { ChooseFormat(menu_.OneMenu, FormatOneDecimal); });
    connect(menu_.TwoMenu, &QAction::triggered, this,
            [this] { ChooseFormat(menu_.TwoMenu, FormatTwoDecimals); });
    connect(menu_.MnuSwit, &QAction::triggered, this, &frmCurr::SwitchBase);
    connect(menu_.mnuh, &QAction::triggered, this, &frmCurr::ShowHelp);
    connect(menu_.mnuabout, &QAction::triggered, this, &frmCurr::ShowAbout);
}

// ---- Start-up ------------------------------------------------------------

int frmCurr::FullHeight() const {
    const QMenuBar* bar = menuBar();
    // The bar's height can depend on the width it gets; before the window has its width, the bar's
    // minimum width stands in.
    int barHeight = bar->heightForWidth(qMax(width(), bar->minimumWidth()));
    // heightForWidth gives -1 when the bar's height does not depend on width; the size hint is
    // used then.
    if (barHeight < 0) barHeight = bar->sizeHint().height();
    return barHeight + Twips::ToPixels(ClientHeight);
}

void frmCurr::Load() {
    coin_->Start();

    // 1. A thin strip at the design position: the client area's corner at
    // (105, 660) twips on the screen, below the menu bar.
    const QPoint screenCorner = screen() ? screen()->geometry().topLeft() : QPoint();
    // The bar's height, recovered as the full height minus the client area.
    const int barHeight = FullHeight() - Twips::ToPixels(ClientHeight);
    // Must match the strip height set below, so RollDown's first pass starts from exactly 405
    // twips.
    heightTwips_ = StripHeight;
    // The top edge is raised by the bar height, so the client area, not the menu bar, lands at 660
    // twips.
    setGeometry(QRect(screenCorner + QPoint(Twips::ToPixels(ClientLeftOnScreen),
                                            Twips::ToPixels(ClientTopOnScreen) - barHeight),
                      QSize(Twips::ToPixels(ClientWidth), Twips::ToPixels(StripHeight))));
    // 2. Shown at once, while the rest of the load runs.
    show();
    // 3.-6. The stored settings.
    ReadBase();
    ReadFormat();
    ReadRates(RateSetKind::PerEuro);
    ReadRates(RateSetKind::PerDollar);
    // 7. Roll down, letting pending events run between the steps.
    if (!RollDown()) return;
    // 8. The full height.
    SetHeightInTwips(FullHeight() * Twips::PerPixel);
}

void frmCurr::ReadBase() {
    // A stored text truthValueFromText cannot read leaves the mark as it was.
    const std::optional<bool> dollarBase = truthValueFromText(store_.value(
        SettingsKeys::startupSection, SettingsKeys::dollarBaseKey, SettingsKeys::falseText));
    if (dollarBase) menu_.MnuSwit->setChecked(*dollarBase);
    if (menu_.MnuSwit->isChecked()) coin_->SetFrontFace(grid_->Picture(movrant::DollarSlot));
}

void frmCurr::ReadFormat() {
    // A missing key gives two decimals; any other stored text still goes into fmt_ and is used for
    // conversions, though no mark follows it.
    fmt_ = store_.value(SettingsKeys::formatSection, SettingsKeys::formatKey, FormatTwoDecimals);
    // The marks follow only an exact match; any other text leaves them.
    if (fmt_ == FormatTwoDecimals) SetFormatMarks(menu_.TwoMenu);
    if (fmt_ == FormatOneDecimal) SetFormatMarks(menu_.OneMenu);
    if (fmt_ == FormatIntegers) SetFormatMarks(menu_.IntegerMenu);
}

void frmCurr::ReadRates(RateSetKind set) {
    // The fixed "1" of the set is never read.
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (CurrencyTable::IsFixedRate(set, slot)) continue;
        QLineEdit* box = grid_->RateBox(set, slot);
        // The box's current text is the default, so a missing key keeps what the grid put there.
        box->setText(store_.value(SettingsKeys::ratesSection, SettingsKeys::rateKey(set, slot),
                                  box->text()));
    }
}

bool frmCurr::RollDown() {
    // The user may close the window, or its owner destroy it, while pending
    // events run: then stop at once without touching it again.
    const QPointer<frmCurr> self(this);
    // Computed once before the loop. If it were 6300, the passes would go 505, 605 and so on, and
    // stop after the 59th at 6305.
    const int fullTwips = FullHeight() * Twips::PerPixel;
    for (int pass = 0; pass < RollPassLimit; ++pass) {
        SetHeightInTwips(HeightInTwips() + RollStep);
        // Paints, the coin's timer and user input run here, and any of them may close or destroy
        // the window.
        QCoreApplication::processEvents();
        if (!self || closed_) return false;
        // The test comes after the step, so the height can pass the target by up to one step;
        // Load's last call trims it.
        if (HeightInTwips() > fullTwips) break;
    }
    return true;
}

int frmCurr::HeightInTwips() const {
    // The height last set, unless the window took another one.
    return height() == Twips::ToPixels(heightTwips_) ? heightTwips_ : height() * Twips::PerPixel;
}

void frmCurr::SetHeightInTwips(int twips) {
    heightTwips_ = twips;
    resize(width(), Twips::ToPixels(twips));
}

// ---- Conversion ----------------------------------------------------------

void frmCurr::PlayClickSound() { clickSound_.Play(); }

void frmCurr::Cmd1Click(int buttonIndex) {
    // The click sounds before any check, even for an index out of range.
    PlayClickSound();
    if (buttonIndex < 1 || buttonIndex > SlotCount) return;
    // The slot comes from the button's Tag property, not from its index; a tag SlotFromTag cannot
    // read ends the click with no conversion.
    const std::optional<int> slot = CurrencyTable::SlotFromTag(
        grid_->Button(buttonIndex)->property("Tag").toString().toStdString());
    if (!slot) return;

    movrant::ResultTexts previous;
    for (int i = 0; i < SlotCount; ++i) {
        previous[static_cast<std::size_t>(i)] = grid_->ResultBox(i)->text().toStdString();
    }
    const movrant::ConversionResult result =
        movrant::ConvertAmount(text1_->text().toStdString(), *slot, Base(), RatesInForce(),
                               fmt_.toStdString(), previous);

    for (int i = 0; i < SlotCount; ++i) {
        grid_->ResultBox(i)->setText(
            QString::fromStdString(result.results[static_cast<std::size_t>(i)]));
    }
    const QString amount = QString::fromStdString(result.amountText);
    // Writing only a changed text keeps an unchanged amount's cursor, selection and undo history.
    if (text1_->text() != amount) text1_->setText(amount);
    label1_->setText(QString::fromStdString(result.prompt));
    SetTextColour(label1_, result.promptColour);
    // The back face changes only when the result names a slot.
    if (result.backFaceSlot) coin_->SetBackFace(grid_->Picture(*result.backFaceSlot));
}

movrant::RateSet frmCurr::RatesInForce() const {
    // The base picks which set is read, and all 24 of its texts are taken, the fixed one included.
    const RateSetKind set = CurrencyTable::RateSetInForce(Base());
    movrant::RateSet rates;
    for (int slot = 0; slot < SlotCount; ++slot) {
        rates[static_cast<std::size_t>(slot)] = grid_->RateBox(set, slot)->text().toStdString();
    }
    return rates;
}

BaseMode frmCurr::Base() const {
    return menu_.MnuSwit->isChecked() ? BaseMode::DollarBase : BaseMode::EuroBase;
}

// ---- Display options -----------------------------------------------------

void frmCurr::ChooseFormat(QAction* entry, const QString& fmt) {
    // Saved at once; it applies from the next conversion, and results already shown keep their old
    // format.
    fmt_ = fmt;
    store_.save(SettingsKeys::formatSection, SettingsKeys::formatKey, fmt_);
    SetFormatMarks(entry);
}

void frmCurr::SetFormatMarks(QAction* chosen) {
    for (QAction* entry : {menu_.IntegerMenu, menu_.OneMenu, menu_.TwoMenu}) {
        entry->setChecked(entry == chosen);
    }
}

void frmCurr::SwitchBase() {
    // The menu has just toggled the mark: it names the new base. The front
    // face shows the base currency, the back face the US Dollar.
    const bool dollarBase = menu_.MnuSwit->isChecked();
    coin_->SetFrontFace(grid_->Picture(dollarBase ? movrant::DollarSlot : movrant::EuroSlot));
    // Saved as the true or false text that ReadBase reads back at the next start.
    store_.save(SettingsKeys::startupSection, SettingsKeys::dollarBaseKey,
                dollarBase ? SettingsKeys::trueText : SettingsKeys::falseText);
    // Puts the dollar back on the back face, replacing whatever currency the last conversion
    // showed there.
    coin_->SetBackFace(grid_->Picture(movrant::DollarSlot));
}

// ---- Rate edit mode --------------------------------------------------------

bool frmCurr::InEditMode() const { return !menu_.mnuexit->isEnabled(); }

void frmCurr::EnterEditMode() {
    // The mode is these three enabled flags alone; InEditMode reads the Exit flag.
    menu_.NormalMenu->setEnabled(true);
    menu_.EditMenu->setEnabled(false);
    menu_.mnuexit->setEnabled(false);
    // Only the set of the base in force is shown; the other set is left as it is.
    grid_->SetRateBoxesVisible(CurrencyTable::RateSetInForce(Base()), true);
    grid_->SetResultBoxesVisible(false);
    text1_->hide();
    label1_->hide();
}

void frmCurr::LeaveEditMode() {
    // The set of the base in force now, whichever set was shown on entry.
    const RateSetKind set = CurrencyTable::RateSetInForce(Base());
    // Checked and saved in slot order. If slot 5 is not a number, slots 0 to 4 are already saved
    // and recoloured, slot 5 turns red, and the method returns with edit mode still on.
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (CurrencyTable::IsFixedRate(set, slot)) continue;
        const QString text = grid_->RateBox(set, slot)->text();
        if (!movrant::IsNumericText(text.toStdString())) {
            grid_->SetRateBoxColour(set, slot, movrant::RefusalRed);
            messages_.Show(this, QStringLiteral("Please enter a number"), QMessageBox::NoIcon);
            return;
        }
        store_.save(SettingsKeys::ratesSection, SettingsKeys::rateKey(set, slot), text);
        // A valid box gets its table colour back, clearing any red left by an earlier refusal.
        grid_->SetRateBoxColour(set, slot, CurrencyTable::RateBoxColour(set, slot));
    }
    // Both sets are hidden because the set shown on entry need not be the one just checked.
    grid_->SetRateBoxesVisible(RateSetKind::PerEuro, false);
    grid_->SetRateBoxesVisible(RateSetKind::PerDollar, false);
    grid_->SetResultBoxesVisible(true);
    text1_->show();
    label1_->show();
    menu_.NormalMenu->setEnabled(false);
    menu_.EditMenu->setEnabled(true);
    menu_.mnuexit->setEnabled(true);
}

// ---- Help menu -------------------------------------------------------------

void frmCurr::ShowHelp() { emit HelpRequested(); }

void frmCurr::ShowAbout() { emit AboutRequested(); }

// ---- Closing ---------------------------------------------------------------

void frmCurr::SetSplashWindow(QWidget* splash) { splash_ = splash; }

// Held as QPointer, so a window destroyed elsewhere reads as null and closeEvent skips it.
void frmCurr::SetAboutWindow(QWidget* about) { about_ = about; }

void frmCurr::closeEvent(QCloseEvent* event) {
    // The Exit command and every close request: the other windows first,
    // then the unload check.
    if (splash_) splash_->close();
    if (about_) about_->close();
    // The other windows close even when this close is then refused.
    if (InEditMode()) {
        // Ignoring keeps the window open; closed_ stays false, so a running roll-down carries on.
        event->ignore();
        messages_.Show(this, QStringLiteral("Sorry, Can't Exit while in Edit Mode"),
                       QMessageBox::Information);
        return;
    }
    // Set before accepting, so RollDown sees it after processEvents and stops without touching the
    // window.
    closed_ = true;
    event->accept();
}
