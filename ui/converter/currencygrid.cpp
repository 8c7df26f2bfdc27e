#include "ui/converter/currencygrid.h"

#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

#include "i18n/currencytexts.h"
#include "settings/settingskeys.h"
#include "ui/common/colours.h"
#include "ui/common/numberboxfitter.h"
#include "ui/common/pictures.h"
#include "ui/common/twips.h"
#include "ui/converter/currencybuttonstyle.h"

using movrant::CurrencySlot;
using movrant::CurrencyTable;
using movrant::RateSetKind;

namespace {

// Grid geometry in twips: three columns of eight, 3060 apart across and 630
// apart down; a button and, right of it, its boxes.
constexpr int ColumnPitch = 3060;
constexpr int RowPitch = 630;
constexpr int ButtonLeft = 90, ButtonTop = 765, ButtonWidth = 1400, ButtonHeight = 600;
constexpr int BoxLeft = 1530, BoxTop = 900, BoxWidth = 1545, BoxHeight = 375;
constexpr int IconPixels = 32;

QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QRect boxRect(int slot) {
    return Twips::toRect(BoxLeft + ColumnPitch * CurrencyTable::column(slot),
                         BoxTop + RowPitch * CurrencyTable::row(slot), BoxWidth, BoxHeight);
}

}  // namespace

CurrencyGrid::CurrencyGrid(QWidget* clientArea) {
    // The buttons' style belongs to the client area, like the buttons.
    auto* buttonStyle = new CurrencyButtonStyle;
    buttonStyle->setParent(clientArea);
    for (const CurrencySlot& currency : CurrencyTable::allSlots()) {
        SlotWidgets& s = slots_[static_cast<std::size_t>(currency.slot)];
        s.picture = Pictures::currencyPicture(currency.slot);
        s.button = makeButton(clientArea, currency, buttonStyle);
        s.result = makeBox(clientArea, QStringLiteral("Text2(%1)").arg(currency.slot),
                           tr("%1 result").arg(CurrencyTexts::name(currency.slot)), currency.slot);
        // Results are the converter's to write: selected and copied, never typed over.
        s.result->setReadOnly(true);
        s.perEuro = makeRateBox(clientArea, RateSetKind::PerEuro, currency);
        s.perDollar = makeRateBox(clientArea, RateSetKind::PerDollar, currency);
        for (RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
            setRateBoxColour(set, currency.slot, CurrencyTable::rateBoxColour(set, currency.slot));
        }
    }
}

QToolButton* CurrencyGrid::makeButton(QWidget* parent, const CurrencySlot& slot, QStyle* style) {
    const int index = CurrencyTable::buttonIndex(slot.slot);
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("Cmd1(%1)").arg(index));
    button->setAccessibleName(CurrencyTexts::name(slot.slot));
    button->setProperty("Tag", fromView(slot.tag));
    button->setText(CurrencyTexts::caption(slot.slot));
    button->setIcon(Pictures::currencyIcon(slot.slot));
    button->setIconSize(QSize(IconPixels, IconPixels));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(CurrencyButtonStyle::captionFont(button->font()));
    button->setStyle(style);
    // A push button: a click takes the focus, as Tab does.
    button->setFocusPolicy(Qt::StrongFocus);
    button->setGeometry(Twips::toRect(ButtonLeft + ColumnPitch * CurrencyTable::column(slot.slot),
                                      ButtonTop + RowPitch * CurrencyTable::row(slot.slot),
                                      ButtonWidth, ButtonHeight));
    return button;
}

QLineEdit* CurrencyGrid::makeBox(QWidget* parent, const QString& name,
                                 const QString& accessibleName, int slot) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setGeometry(boxRect(slot));
    NumberBoxFitter::attach(box);
    return box;
}

QLineEdit* CurrencyGrid::makeRateBox(QWidget* parent, RateSetKind set, const CurrencySlot& slot) {
    const bool perEuro = set == RateSetKind::PerEuro;
    const QString name = CurrencyTexts::name(slot.slot);
    QLineEdit* box =
        makeBox(parent, SettingsKeys::rateKey(set, slot.slot),
                perEuro ? tr("%1 rate per euro").arg(name) : tr("%1 rate per US dollar").arg(name),
                slot.slot);
    limitLength(box);
    box->setText(fromView(perEuro ? slot.perEuro : slot.perDollar));
    box->setReadOnly(CurrencyTable::isFixedRate(set, slot.slot));
    box->hide();
    return box;
}

void CurrencyGrid::limitLength(QLineEdit* box) { box->setMaxLength(NumberTextLimit + 1); }

const CurrencyGrid::SlotWidgets& CurrencyGrid::at(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot));
}

QToolButton* CurrencyGrid::button(int slot) const { return at(slot).button; }

QLineEdit* CurrencyGrid::resultBox(int slot) const { return at(slot).result; }

QLineEdit* CurrencyGrid::rateBox(RateSetKind set, int slot) const {
    return set == RateSetKind::PerEuro ? at(slot).perEuro : at(slot).perDollar;
}

const QPixmap& CurrencyGrid::picture(int slot) const { return at(slot).picture; }

void CurrencyGrid::setRateBoxesVisible(RateSetKind set, bool visible) {
    for (int slot = 0; slot < movrant::SlotCount; ++slot) rateBox(set, slot)->setVisible(visible);
}

void CurrencyGrid::setResultBoxesVisible(bool visible) {
    for (const SlotWidgets& s : slots_) s.result->setVisible(visible);
}

void CurrencyGrid::setRateBoxColour(RateSetKind set, int slot, std::optional<movrant::Rgb> colour) {
    QLineEdit* box = rateBox(set, slot);
    const QPalette& around = box->parentWidget()->palette();
    // The fixed "1" looks read-only, whatever its colour: the window's
    // background, as the platform shows a field that cannot be edited.
    // The text stays readable on any of them, in a dark palette too.
    setBoxColours(box, box->isReadOnly() ? around.color(QPalette::Window)
                       : colour          ? toQColor(*colour)
                                         : around.color(QPalette::Base));
}
