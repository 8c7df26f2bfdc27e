/*
 * Creates and holds the main window's currency controls, one Slot per CurrencyTable entry. For
 * each entry it renders the picture, makes the caption button, and makes three line edits that
 * share one place right of the button: the result box and the per-euro and per-dollar rate boxes.
 * It then sets each rate box's background. The rate boxes start hidden, so which box shows at a
 * slot depends on the later calls to the visibility setters. Slots count from 0 and button indexes
 * from 1.
 */
#include "ui/main/currencygrid.h"

#include <QLineEdit>
#include <QPalette>
#include <QToolButton>
#include <QWidget>

#include "ui/decor/pictures.h"
#include "ui/main/currencybuttonstyle.h"
#include "ui/main/rgbcolour.h"
#include "ui/decor/twips.h"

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

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// All three boxes of a slot get this same rect. Example: column 1, row 2 gives left 1530+3060=4590
// and top 900+1260=2160 twips, which is 306 by 144 pixels; the size is 103 by 25 pixels.
QRect BoxRect(int slot) {
    return Twips::ToRect(BoxLeft + ColumnPitch * CurrencyTable::Column(slot),
                         BoxTop + RowPitch * CurrencyTable::Row(slot), BoxWidth, BoxHeight);
}

}  // namespace

CurrencyGrid::CurrencyGrid(QWidget* clientArea) {
    // The buttons' style belongs to the client area, like the buttons.
    auto* buttonStyle = new CurrencyButtonStyle;
    // Parenting the style to the client area ties its lifetime to that of the buttons that use it;
    // QWidget::setStyle does not take ownership.
    buttonStyle->setParent(clientArea);
    for (const CurrencySlot& currency : CurrencyTable::Slots()) {
        // slots_ is indexed by the table's slot number, the same index that At() later reads with
        // bounds checking.
        Slot& s = slots_[static_cast<std::size_t>(currency.slot)];
        s.picture = Pictures::Currency(currency.slot);
        s.button = MakeButton(clientArea, currency, buttonStyle);
        const QString name = FromView(currency.name);
        s.result = MakeBox(clientArea, QStringLiteral("Text2(%1)").arg(currency.slot),
                           name + QStringLiteral(" result"), currency.slot);
        s.perEuro = MakeRateBox(clientArea, RateSetKind::PerEuro, currency);
        s.perDollar = MakeRateBox(clientArea, RateSetKind::PerDollar, currency);
        // The colours go on only after both rate boxes are stored in the slot, because
        // SetRateBoxColour finds each box through RateBox and At.
        for (RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
            SetRateBoxColour(set, currency.slot, CurrencyTable::RateBoxColour(set, currency.slot));
        }
    }
}

QToolButton* CurrencyGrid::MakeButton(QWidget* parent, const CurrencySlot& slot,
                                      QStyle* style) {
    const int index = CurrencyTable::ButtonIndex(slot.slot);
    auto* button = new QToolButton(parent);
    button->setObjectName(QStringLiteral("Cmd1(%1)").arg(index));
    button->setAccessibleName(FromView(slot.name));
    button->setProperty("Tag", FromView(slot.tag));
    button->setText(FromView(slot.caption));
    button->setIcon(Pictures::CurrencyIcon(slot.slot));
    button->setIconSize(QSize(IconPixels, IconPixels));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setFont(CurrencyButtonStyle::CaptionFont(button->font()));
    button->setStyle(style);
    // A push button: a click takes the focus, as Tab does.
    button->setFocusPolicy(Qt::StrongFocus);
    // The button's place follows the same column and row pitch as its boxes, 1440 twips to the
    // left of and 135 twips above its box.
    button->setGeometry(Twips::ToRect(ButtonLeft + ColumnPitch * CurrencyTable::Column(slot.slot),
                                      ButtonTop + RowPitch * CurrencyTable::Row(slot.slot),
                                      ButtonWidth, ButtonHeight));
    return button;
}

QLineEdit* CurrencyGrid::MakeBox(QWidget* parent, const QString& name,
                                 const QString& accessibleName, int slot) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->setGeometry(BoxRect(slot));
    return box;
}

QLineEdit* CurrencyGrid::MakeRateBox(QWidget* parent, RateSetKind set, const CurrencySlot& slot) {
    const bool perEuro = set == RateSetKind::PerEuro;
    const QString name = FromView(slot.name);
    QLineEdit* box = MakeBox(
        parent, QString::fromStdString(CurrencyTable::RateKey(set, slot.slot)),
        name + (perEuro ? QStringLiteral(" rate per euro") : QStringLiteral(" rate per US dollar")),
        slot.slot);
    // The rate box starts with the table's rate text; a fixed rate is read-only, so it cannot be
    // typed over.
    box->setText(FromView(perEuro ? slot.perEuro : slot.perDollar));
    box->setReadOnly(CurrencyTable::IsFixedRate(set, slot.slot));
    // Hidden at first, so that the result box, made earlier in the same place, is the one seen
    // until SetRateBoxesVisible shows a set.
    box->hide();
    return box;
}

const CurrencyGrid::Slot& CurrencyGrid::At(int slot) const {
    return slots_.at(static_cast<std::size_t>(slot));
}

// Button indexes count from 1, so index 1 is slot 0; an index outside the grid makes at() throw
// std::out_of_range.
QToolButton* CurrencyGrid::Button(int buttonIndex) const { return At(buttonIndex - 1).button; }

QLineEdit* CurrencyGrid::ResultBox(int slot) const { return At(slot).result; }

QLineEdit* CurrencyGrid::RateBox(RateSetKind set, int slot) const {
    return set == RateSetKind::PerEuro ? At(slot).perEuro : At(slot).perDollar;
}

const QPixmap& CurrencyGrid::Picture(int slot) const { return At(slot).picture; }

void CurrencyGrid::SetRateBoxesVisible(RateSetKind set, bool visible) {
    // Only the boxes of the given set change; the boxes of the other set and the result boxes keep
    // their visibility, so the caller decides which box stays on top at each slot.
    for (int slot = 0; slot < movrant::SlotCount; ++slot) RateBox(set, slot)->setVisible(visible);
}

void CurrencyGrid::SetResultBoxesVisible(bool visible) {
    for (const Slot& s : slots_) s.result->setVisible(visible);
}

void CurrencyGrid::SetRateBoxColour(RateSetKind set, int slot,
                                    std::optional<movrant::Rgb> colour) {
    QLineEdit* box = RateBox(set, slot);
    QPalette palette = box->palette();
    // With no colour, the box takes its parent's Base colour, so clearing a colour returns the box
    // to the client area's background instead of keeping the old colour.
    palette.setColor(QPalette::Base, colour ? ToQColor(*colour)
                                            : box->parentWidget()->palette().color(QPalette::Base));
    box->setPalette(palette);
}
