#include "ui/converter/currencygrid.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLineEdit>
#include <QPalette>
#include <QToolButton>

#include <algorithm>

#include "i18n/currencytexts.h"
#include "settings/settingskeys.h"
#include "ui/common/colours.h"
#include "ui/common/designsize.h"
#include "ui/common/numberboxfitter.h"
#include "ui/common/pictures.h"
#include "ui/common/textfitting.h"
#include "ui/converter/currencybuttonstyle.h"

using movrant::CurrencyCatalogue;
using movrant::CurrencyTable;
using movrant::RateSetKind;

namespace {

constexpr int IconPixels = 32;
constexpr int RowsPerColumn = 8;

// The design's sizes (see DesignSize).
constexpr int ButtonWidth = 93, ButtonHeight = 40;
constexpr int BoxWidth = 103, BoxHeight = 25;
// Room between a button and its box, and between columns; between rows.
constexpr int SpacingAcross = 4, SpacingDown = 2;
// Room around the grid inside its frame.
constexpr int MarginLeft = 4, MarginTop = 10, MarginRight = 4, MarginBottom = 4;

// The widest result the boxes grow for, at their smallest font: sixteen
// digits before the point, as 123,456,789,012 German Mark make in
// Indonesian Rupiah. A longer one shows its start.
// Results of this many characters or fewer fit a box of the design's width.
constexpr qsizetype ShortResult = 8;
const QString WidestResult = QStringLiteral("8,888,888,888,888,888.88");

std::size_t index(int id) { return static_cast<std::size_t>(id); }

}  // namespace

QString CurrencyGrid::noRateText() { return tr("No rate yet: Tools > Update Rates from the ECB"); }

CurrencyGrid::CurrencyGrid(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("grid"));
    layout_ = new QGridLayout(this);
    layout_->setContentsMargins(MarginLeft, MarginTop, MarginRight, MarginBottom);
    layout_->setHorizontalSpacing(SpacingAcross);
    layout_->setVerticalSpacing(SpacingDown);
    layout_->setSizeConstraint(QLayout::SetMinAndMaxSize);
    for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
        Currency& c = currencies_[index(id)];
        c.perEuro = makeRateBox(RateSetKind::PerEuro, id);
        c.perDollar = makeRateBox(RateSetKind::PerDollar, id);
        for (const RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
            setRateBoxColour(set, id, CurrencyTable::rateBoxColour(set, id));
        }
    }
}

CurrencyGrid::~CurrencyGrid() {
    // The buttons and boxes go while the grid is whole: event filters that
    // ask it about them meanwhile hear of no shown currency.
    shown_.clear();
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

// ---- Making the controls ------------------------------------------------------

void CurrencyGrid::makeShownWidgets(int id) {
    Currency& c = currencies_[index(id)];
    if (c.button) return;
    c.button = makeButton(id);
    // The button's tag names the currency it converts from.
    QToolButton* button = c.button;
    connect(button, &QToolButton::clicked, this, [this, button] {
        emit currencyClicked(idFromTag(button->property("Tag").toString()));
    });
    c.result =
        makeBox(QStringLiteral("Text2(%1)").arg(id), tr("%1 result").arg(CurrencyTexts::name(id)));
    // Results are the converter's to write: selected and copied, never typed over.
    c.result->setReadOnly(true);
}

QToolButton* CurrencyGrid::makeButton(int id) {
    // The buttons share one style, which belongs to the grid.
    auto* style = findChild<CurrencyButtonStyle*>(QString(), Qt::FindDirectChildrenOnly);
    if (!style) {
        style = new CurrencyButtonStyle;
        style->setParent(this);
    }
    auto* button = new QToolButton(this);
    button->setObjectName(QStringLiteral("Cmd1(%1)").arg(CurrencyTable::buttonIndex(id)));
    button->setAccessibleName(CurrencyTexts::name(id));
    button->setProperty("Tag", QString::number(CurrencyTable::buttonIndex(id)));
    button->setText(CurrencyTexts::caption(id));
    button->setIcon(Pictures::currencyIcon(id));
    button->setIconSize(QSize(IconPixels, IconPixels));
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setStyle(style);
    // A push button: a click takes the focus, as Tab does.
    button->setFocusPolicy(Qt::StrongFocus);
    button->hide();
    return button;
}

QLineEdit* CurrencyGrid::makeBox(const QString& name, const QString& accessibleName) {
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    box->setAccessibleName(accessibleName);
    box->hide();
    NumberBoxFitter::attach(box);
    return box;
}

QLineEdit* CurrencyGrid::makeRateBox(RateSetKind set, int id) {
    const bool perEuro = set == RateSetKind::PerEuro;
    const QString name = CurrencyTexts::name(id);
    QLineEdit* box =
        makeBox(SettingsKeys::rateKey(set, id),
                perEuro ? tr("%1 rate per euro").arg(name) : tr("%1 rate per US dollar").arg(name));
    limitLength(box);
    const movrant::CatalogueCurrency& currency = CurrencyCatalogue::at(id);
    const std::string_view rate = perEuro ? currency.perEuro : currency.perDollar;
    box->setText(QString::fromUtf8(rate.data(), static_cast<qsizetype>(rate.size())));
    box->setReadOnly(CurrencyTable::isFixedRate(set, id));
    return box;
}

void CurrencyGrid::limitLength(QLineEdit* box) { box->setMaxLength(NumberTextLimit + 1); }

int CurrencyGrid::idFromTag(const QString& tag) {
    // "1" to "51", written plainly, name the catalogue's currencies in order.
    bool number = false;
    const int index = tag.toInt(&number);
    if (!number || tag != QString::number(index) || !CurrencyCatalogue::contains(index - 1))
        return -1;
    return index - 1;
}

// ---- Which currencies, where --------------------------------------------------

void CurrencyGrid::setCurrencies(const movrant::CurrencyList& shown) {
    movrant::CurrencyList kept;
    for (const int id : shown) {
        if (CurrencyCatalogue::contains(id)
            && std::find(kept.begin(), kept.end(), id) == kept.end())
            kept.push_back(id);
    }
    if (kept.empty()) return;
    for (const int id : shown_) {
        if (std::find(kept.begin(), kept.end(), id) != kept.end()) continue;
        for (QWidget* widget : placeWidgets(at(id))) {
            layout_->removeWidget(widget);
            widget->hide();
        }
    }
    shown_ = std::move(kept);
    for (const int id : shown_) makeShownWidgets(id);
    arrange();
    emit currenciesChanged();
}

bool CurrencyGrid::isShown(int id) const {
    return std::find(shown_.begin(), shown_.end(), id) != shown_.end();
}

void CurrencyGrid::setAvailableWidth(int width) {
    if (width == availableWidth_) return;
    availableWidth_ = width;
    arrange();
}

void CurrencyGrid::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new font makes new sizes.
    if (event->type() == QEvent::FontChange && !shown_.empty()) arrange();
}

void CurrencyGrid::applySizes() {
    const QFont& scale = font();
    // One caption font for every button, wide enough for the widest caption.
    const QFont captionFont = CurrencyButtonStyle::captionFont(font());
    const QFontMetrics captionMetrics(captionFont);
    int buttonWidth = DesignSize::scaled(ButtonWidth, scale);
    for (const int id : shown_) {
        buttonWidth =
            std::max(buttonWidth, captionMetrics.horizontalAdvance(at(id).button->text()) + 6);
    }
    // The flag's field (three quarters of its picture) over the caption.
    const int buttonHeight = std::max(DesignSize::scaled(ButtonHeight, scale),
                                      IconPixels * 3 / 4 + captionMetrics.height() + 3);

    const QLineEdit* sample = at(shown_.front()).result;
    const int boxWidth = boxWidthForResults();
    const int boxHeight =
        std::max(DesignSize::scaled(BoxHeight, scale), sample->sizeHint().height());

    for (const int id : shown_) {
        const Currency& c = at(id);
        c.button->setFont(captionFont);
        c.button->setFixedSize(buttonWidth, buttonHeight);
        for (QLineEdit* box : {c.result.data(), c.perEuro, c.perDollar})
            box->setFixedSize(boxWidth, boxHeight);
    }
}

int CurrencyGrid::boxWidthFor(const QString& text) const {
    // The width a box needs to show the text whole at its smallest font.
    const QLineEdit* sample = at(shown_.front()).result;
    const int margins = sample->width() - TextFitting::lineEditTextWidth(sample);
    QFont floorFont = font();
    if (floorFont.pointSizeF() > 0)
        floorFont.setPointSizeF(floorFont.pointSizeF() * TextFitting::NumberBoxFloor);
    return TextFitting::requiredWidth(floorFont, text, TextFitting::Measure::LineEdit) + margins
           + 1;
}

int CurrencyGrid::boxWidthForResults() const {
    // The design's width grown with the font, or what the results need, up
    // to the widest result the boxes grow for.
    const int design = DesignSize::scaled(BoxWidth, font());
    if (resultsWidth_ <= design) return design;
    return std::clamp(resultsWidth_, design, std::max(design, boxWidthFor(WidestResult)));
}

bool CurrencyGrid::fitBoxesToResults() {
    if (shown_.empty()) return false;
    int widest = 0;
    for (const int id : shown_) {
        const QString text = at(id).result->text();
        // A short text fits any box at its design font.
        if (text.size() > ShortResult) widest = std::max(widest, boxWidthFor(text));
    }
    resultsWidth_ = widest;
    if (boxWidthForResults() == at(shown_.front()).result->width()) return false;
    arrange();
    return true;
}

void CurrencyGrid::arrange() {
    if (shown_.empty()) return;
    applySizes();
    const int count = static_cast<int>(shown_.size());
    const QToolButton* button = at(shown_.front()).button;
    const QLineEdit* box = at(shown_.front()).result;
    const int columnWidth = button->width() + SpacingAcross + box->width();
    const auto widthOf = [&](int columns) {
        return MarginLeft + MarginRight + columns * columnWidth + (columns - 1) * SpacingAcross;
    };
    // Columns of eight while they fit, then fewer columns and more rows.
    int columns = (count + RowsPerColumn - 1) / RowsPerColumn;
    while (columns > 1 && availableWidth_ > 0 && widthOf(columns) > availableWidth_) --columns;
    const int rows = (count + columns - 1) / columns;
    columns_ = (count + rows - 1) / rows;
    rows_ = rows;

    for (const int id : shown_) {
        const Currency& c = at(id);
        for (QWidget* widget : placeWidgets(c)) layout_->removeWidget(widget);
    }
    for (int place = 0; place < count; ++place) {
        const Currency& c = at(shown_[index(place)]);
        const int row = place % rows;
        const int column = 2 * (place / rows);
        layout_->addWidget(c.button, row, column);
        for (QLineEdit* each : {c.result.data(), c.perEuro, c.perDollar})
            layout_->addWidget(each, row, column + 1, Qt::AlignVCenter);
        showPlaceOf(c);
    }
}

void CurrencyGrid::showPlaceOf(const Currency& currency) {
    currency.button->show();
    currency.result->setVisible(!rateSetShown_);
    currency.perEuro->setVisible(rateSetShown_ == RateSetKind::PerEuro);
    currency.perDollar->setVisible(rateSetShown_ == RateSetKind::PerDollar);
}

// ---- Controls by id -----------------------------------------------------------

const CurrencyGrid::Currency& CurrencyGrid::at(int id) const { return currencies_.at(index(id)); }

// A currency's button and the boxes of its place.
std::array<QWidget*, 4> CurrencyGrid::placeWidgets(const Currency& c) {
    return {c.button.data(), c.result.data(), c.perEuro, c.perDollar};
}

QToolButton* CurrencyGrid::button(int id) const {
    return CurrencyCatalogue::contains(id) ? at(id).button.data() : nullptr;
}

QLineEdit* CurrencyGrid::resultBox(int id) const {
    return CurrencyCatalogue::contains(id) ? at(id).result.data() : nullptr;
}

QLineEdit* CurrencyGrid::rateBox(RateSetKind set, int id) const {
    if (!CurrencyCatalogue::contains(id)) return nullptr;
    return set == RateSetKind::PerEuro ? at(id).perEuro : at(id).perDollar;
}

std::optional<int> CurrencyGrid::buttonId(const QObject* object) const {
    for (const int id : shown_) {
        if (at(id).button == object) return id;
    }
    return std::nullopt;
}

std::optional<int> CurrencyGrid::resultId(const QObject* object) const {
    for (const int id : shown_) {
        if (at(id).result == object) return id;
    }
    return std::nullopt;
}

// ---- Looks ----------------------------------------------------------------------

void CurrencyGrid::setRateBoxesVisible(RateSetKind set, bool visible) {
    if (visible) {
        rateSetShown_ = set;
    } else if (rateSetShown_ == set) {
        rateSetShown_.reset();
    }
    for (const int id : shown_) {
        rateBox(set, id)->setVisible(visible);
    }
}

void CurrencyGrid::setResultBoxesVisible(bool visible) {
    for (const int id : shown_) at(id).result->setVisible(visible);
}

void CurrencyGrid::setRateBoxColour(RateSetKind set, int id, std::optional<movrant::Rgb> colour) {
    QLineEdit* box = rateBox(set, id);
    const QPalette& around = palette();
    // The fixed "1" looks read-only, whatever its colour: the window's
    // background, as the platform shows a field that cannot be edited.
    // The text stays readable on any of them, in a dark palette too.
    setBoxColours(box, box->isReadOnly() ? around.color(QPalette::Window)
                       : colour          ? toQColor(*colour)
                                         : around.color(QPalette::Base));
}

void CurrencyGrid::setRates(const movrant::RateSet& perEuro, const movrant::RateSet& perDollar,
                            RatesNotGiven notGiven) {
    for (const RateSetKind set : {RateSetKind::PerEuro, RateSetKind::PerDollar}) {
        const movrant::RateSet& rates = set == RateSetKind::PerEuro ? perEuro : perDollar;
        for (int id = 0; id < CurrencyCatalogue::Size; ++id) {
            const std::string& rate = rates[index(id)];
            if (CurrencyTable::isFixedRate(set, id)) continue;
            if (rate.empty() && notGiven == RatesNotGiven::Kept) continue;
            rateBox(set, id)->setText(QString::fromStdString(rate));
        }
    }
}

void CurrencyGrid::markMissingRates(const movrant::RateSet& rates) {
    for (const int id : shown_) {
        Currency& c = currencies_[index(id)];
        const bool lacks = rates[index(id)].empty();
        if (c.lacksRate == lacks) continue;
        c.lacksRate = lacks;
        // Greyed like a box that cannot be edited, and saying why.
        // Its text stays readable on either, in a dark palette too.
        setBoxColours(c.result, palette().color(lacks ? QPalette::Window : QPalette::Base));
        c.result->setToolTip(lacks ? noRateText() : QString());
        if (lacks) c.result->clear();
    }
}

bool CurrencyGrid::lacksRate(int id) const {
    return CurrencyCatalogue::contains(id) && at(id).lacksRate.value_or(false);
}
