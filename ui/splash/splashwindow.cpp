#include "ui/splash/splashwindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>

#include <optional>
#include <utility>

#include "core/currencytable.h"
#include "ui/coin/coinspinner.h"
#include "ui/common/labelfitter.h"
#include "ui/common/labeltext.h"
#include "ui/common/pictures.h"
#include "ui/common/screenplacement.h"
#include "ui/common/shapewidget.h"
#include "ui/common/twips.h"

namespace {

constexpr int WidthTwips = 5730;
constexpr int HeightTwips = 1815;
constexpr int CoinPixels = 32;  // faces, buffer and display: 480 twips
constexpr int HandOverMs = 3000;

}  // namespace

SplashWindow::SplashWindow(AppInfo info, QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint), info_(std::move(info)) {
    setObjectName(QStringLiteral("frmSplash"));
    // A window type other than a plain window would not end the program when
    // it closes last; the splash does, when no main window came up.
    setAttribute(Qt::WA_QuitOnClose, true);
    // The fixed dialog border; there is no title bar and no close control.
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setFixedSize(Twips::toPixels(WidthTwips), Twips::toPixels(HeightTwips));
    setCursor(Qt::WaitCursor);  // the children take it over
    const QPoint client = contentsRect().topLeft();

    frame_ = new QFrame(this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    frame_->setFrameStyle(QFrame::Box | QFrame::Sunken);  // etched, no caption
    frame_->setGeometry(Twips::toRect(90, 45, 5535, 1635).translated(client));
    frame_->setCursor(Qt::WaitCursor);

    // The coin tile: a white square with an outline behind the coin.
    coinTile_ = new ShapeWidget(ShapeWidget::Kind::Rectangle,
                                palette().color(QPalette::Active, QPalette::WindowText),
                                QColor(Qt::white), frame_);
    coinTile_->setObjectName(QStringLiteral("Shape1"));
    coinTile_->setGeometry(Twips::toRect(180, 495, 570, 570));

    const QSize coinSize(CoinPixels, CoinPixels);
    coin_ = new CoinSpinner(frame_, coinSize, coinSize, coinSize,
                            palette().color(QPalette::Active, QPalette::Base), this);
    coin_->setObjectName(QStringLiteral("coin"));
    coin_->timer().setObjectName(QStringLiteral("Timer2"));
    coin_->display()->setObjectName(QStringLiteral("picDisplay"));
    coin_->display()->move(Twips::toRect(225, 540, 0, 0).topLeft());
    coin_->display()->raise();
    // Both faces are drawn at the window's scale.
    coin_->setFrontFace(
        [](qreal ratio) { return Pictures::currencyPicture(movrant::EuroSlot, ratio); });
    coin_->setBackFace(CoinSpinner::FacePicture(Pictures::dollarSign));

    productName_ = new QLabel(tr("Product"), frame_);
    productName_->setObjectName(QStringLiteral("lblProductName"));
    productName_->setAlignment(Qt::AlignCenter);
    productName_->setFont(sansSerifFont(27.75, true));
    productName_->setGeometry(Twips::toRect(855, 495, 4530, 660));
    productName_->setCursor(Qt::WaitCursor);

    version_ = new QLabel(tr("Version"), frame_);
    version_->setObjectName(QStringLiteral("lblVersion"));
    version_->setFont(sansSerifFont(9, false));
    version_->setGeometry(Twips::toRect(180, 1305, 1035, 225));

    // Both labels keep their place and size; a text too wide for one shrinks.
    LabelFitter::attach(productName_);
    LabelFitter::attach(version_);

    handOverTimer_.setObjectName(QStringLiteral("Timer1"));
    handOverTimer_.setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the splash shows its full 3 s.
    handOverTimer_.setTimerType(Qt::PreciseTimer);
    handOverTimer_.setInterval(HandOverMs);
    connect(&handOverTimer_, &QTimer::timeout, this, &SplashWindow::handOverToConverter);
}

SplashWindow::~SplashWindow() = default;

void SplashWindow::setHandOver(HandOver handOver) { handOver_ = std::move(handOver); }

QTimer& SplashWindow::coinTimer() { return coin_->timer(); }

void SplashWindow::setAnimated(bool animated) { coin_->setAnimated(animated); }

void SplashWindow::load() {
    centreOnScreen(this);
    show();
    setLabelText(version_, info_.version());
    setLabelText(productName_, info_.title());
    coin_->start();
    handOverTimer_.start();
}

void SplashWindow::handOverToConverter() {
    if (handedOver_) return;
    handedOver_ = true;
    handOverTimer_.stop();

    // The main window rolls down inside the callback while events run; the
    // splash may be closed or even destroyed meanwhile.
    const QPointer<SplashWindow> self(this);
    if (handOver_) handOver_();  // whether the main window opened or not, the splash goes
    if (!self) return;
    unload();
}

void SplashWindow::unload() {
    handOverTimer_.stop();
    coin_->stop();
    close();
}

void SplashWindow::closeEvent(QCloseEvent* event) {
    // The user has no way to close the splash; the program closes it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    handOverTimer_.stop();
    coin_->stop();
    event->accept();
}

// Keys and clicks on the splash do nothing.
void SplashWindow::keyPressEvent(QKeyEvent* event) { event->accept(); }
void SplashWindow::keyReleaseEvent(QKeyEvent* event) { event->accept(); }
void SplashWindow::mousePressEvent(QMouseEvent* event) { event->accept(); }
void SplashWindow::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void SplashWindow::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
