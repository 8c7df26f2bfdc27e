#include "ui/about/aboutwindow.h"

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRect>

#include <cmath>
#include <optional>
#include <utility>

#include "core/currencytable.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/colours.h"
#include "ui/common/contrast.h"
#include "ui/common/labelfitter.h"
#include "ui/common/labeltext.h"
#include "ui/common/pictures.h"
#include "ui/common/screenplacement.h"
#include "ui/common/shapewidget.h"
#include "ui/common/twips.h"

namespace {

constexpr int WidthTwips = 6405;
constexpr int HeightTwips = 3990;
constexpr int BlinkMs = 500;

QFrame* solidLine(const QString& name, const QColor& colour, const QRect& place, QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameStyle(QFrame::NoFrame);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    line->setAutoFillBackground(true);
    line->setGeometry(place);
    return line;
}

}  // namespace

AboutWindow::AboutWindow(AppInfo info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      info_(std::move(info)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(tr("About MyApp"));
    setWindowIcon(Pictures::programIcon());
    setSizeGripEnabled(false);
    // White, with text that stays readable on it under a dark palette too.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText,
                   Contrast::textOn(Qt::white, white.color(QPalette::WindowText)));
    setPalette(white);
    setAutoFillBackground(true);
    resize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));

    // Stacking follows creation: the band lies under the note, the badge's
    // frame under the badge.
    buildHeader();
    buildBanner();
    buildBadge();
    buildNote();

    // Every label keeps its place and size; a text too wide for it shrinks.
    for (QLabel* label : {title_, version_, badge_, note_}) LabelFitter::attach(label);

    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    okButton_->setGeometry(Twips::toRect(4860, 2430, 1260, 390));
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    okButton_->setFocus();

    blinkTimer_.setObjectName(QStringLiteral("Timer2"));
    blinkTimer_.setInterval(BlinkMs);
    connect(&blinkTimer_, &QTimer::timeout, this, &AboutWindow::blink);
}

AboutWindow::~AboutWindow() = default;

void AboutWindow::buildHeader() {
    icon_ = new QLabel(this);
    icon_->setObjectName(QStringLiteral("picIcon"));
    icon_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    icon_->setLineWidth(1);
    icon_->setPixmap(Pictures::currencyPicture(movrant::EuroSlot, devicePixelRatioF()));
    icon_->setAlignment(Qt::AlignCenter);
    // The box sizes itself to its picture, inside its thin border.
    const QSize picture = icon_->pixmap().isNull()
                              ? Pictures::IconSize
                              : icon_->pixmap().deviceIndependentSize().toSize();
    const int border = icon_->frameWidth();
    icon_->setGeometry(
        QRect(Twips::toRect(870, 240, 0, 0).topLeft(), picture + QSize(2 * border, 2 * border)));

    title_ = new QLabel(tr("Application Title"), this);
    title_->setObjectName(QStringLiteral("lblTitle"));
    title_->setFont(sansSerifFont(18, false));
    // Qt knows no title-bar colour; the active selection colour stands in.
    setTextColour(title_, palette().color(QPalette::Active, QPalette::Highlight));
    title_->setGeometry(Twips::toRect(1680, 240, 3885, 480));

    version_ = new QLabel(tr("Version"), this);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setGeometry(Twips::toRect(855, 810, 1275, 225));

    // The etched separator: a grey line with a white one just below it.
    greyLine_ = solidLine(QStringLiteral("Line1(1)"), QColor(128, 128, 128),
                          QRect(Twips::toPixels(450), Twips::toPixels(1125),
                                Twips::toPixels(6014) - Twips::toPixels(450), 1),
                          this);
    whiteLine_ = solidLine(QStringLiteral("Line1(0)"), Qt::white,
                           QRect(Twips::toPixels(465), Twips::toPixels(1140),
                                 Twips::toPixels(6014) - Twips::toPixels(465), 2),
                           this);
}

void AboutWindow::buildBanner() {
    coin_ = new CoinSpinner(this, Pictures::BannerSize,
                            QSize(Twips::toPixels(4185), Twips::toPixels(869)),
                            QSize(Twips::toPixels(3810), Twips::toPixels(869)), Qt::white, this);
    coin_->setObjectName(QStringLiteral("coin"));
    coin_->timer().setObjectName(QStringLiteral("Timer1"));
    coin_->display()->setObjectName(QStringLiteral("picDisplay"));
    coin_->display()->move(Twips::toRect(2655, 1215, 0, 0).topLeft());
    // Both faces are drawn at the window's scale.
    coin_->setFrontFace(CoinSpinner::FacePicture(Pictures::banner));
    coin_->setBackFace(CoinSpinner::FacePicture(Pictures::mirroredBanner));
}

void AboutWindow::buildBadge() {
    badgeFrame_ = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle,
                                  palette().color(QPalette::Active, QPalette::WindowText),
                                  std::nullopt, this);
    badgeFrame_->setObjectName(QStringLiteral("Shape1"));
    badgeFrame_->setGeometry(Twips::toRect(90, 1350, 2535, 465));

    badge_ = new QLabel(tr("Best Euro Tool"), this);
    badge_->setObjectName(QStringLiteral("lblBadge"));
    badge_->setFont(sansSerifFont(12, true));
    badge_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    badge_->setAutoFillBackground(false);
    setTextColour(badge_, badgeColour());
    badge_->setGeometry(Twips::toRect(180, 1440, 2355, 300));
}

void AboutWindow::buildNote() {
    band_ = new ShapeWidget(ShapeWidget::Kind::Rectangle,
                            palette().color(QPalette::Active, QPalette::WindowText),
                            QColor(255, 192, 192), this);
    band_->setObjectName(QStringLiteral("Shape2"));
    band_->setGeometry(Twips::toRect(45, 3060, 6315, 555));

    note_ = new QLabel(tr("All 24 currencies in one click: ready for the euro!"), this);
    note_->setObjectName(QStringLiteral("Label2"));
    note_->setAlignment(Qt::AlignCenter);
    note_->setWordWrap(false);
    note_->setAutoFillBackground(false);
    note_->setGeometry(Twips::toRect(90, 3240, 6225, 240));
}

QColor AboutWindow::badgeColour() const {
    // The button-text colour, or black where a dark palette's is too light
    // for the white window.
    return Contrast::textOn(Qt::white, palette().color(QPalette::Active, QPalette::ButtonText));
}

QTimer& AboutWindow::bannerTimer() { return coin_->timer(); }

void AboutWindow::load() {
    if (const std::optional<QString> title = info_.title()) {
        setWindowTitle(tr("About %1").arg(*title));
    }
    setLabelText(version_, info_.version());
    setLabelText(title_, info_.title());
    loaded_ = true;
    coin_->start();
    if (animated_) blinkTimer_.start();
}

void AboutWindow::setAnimated(bool animated) {
    animated_ = animated;
    coin_->setAnimated(animated);
    if (!animated) {
        blinkTimer_.stop();
        showDesignLook();
    } else if (loaded_) {
        blinkTimer_.start();
    }
}

void AboutWindow::showDesignLook() {
    badgeFrame_->setBorderColor(palette().color(QPalette::Active, QPalette::WindowText));
    setTextColour(badge_, badgeColour());
    band_->show();
}

void AboutWindow::blink() {
    const QColor buttonText = badgeColour();
    if (textColour(badge_).rgba() == blinkRed().rgba()) {
        badgeFrame_->setBorderColor(blinkRed());
        setTextColour(badge_, buttonText);
        band_->show();
    } else {
        badgeFrame_->setBorderColor(buttonText);
        setTextColour(badge_, blinkRed());
        band_->hide();
    }
}

void AboutWindow::done(int result) {
    // Unloading stops both timers.
    loaded_ = false;
    blinkTimer_.stop();
    coin_->stop();
    QDialog::done(result);
}

void AboutWindow::showModal(QWidget* mainWindow, const std::function<void(AboutWindow*)>& opened,
                            AppInfo info) {
    // No owner: application-modal, centred on the screen.
    const QPointer<AboutWindow> about = new AboutWindow(std::move(info));
    centreOnScreen(about, mainWindow);
    about->load();
    if (opened) opened(about.data());
    if (!about) return;
    about->exec();
    delete about.data();  // null if it was destroyed while open
}
