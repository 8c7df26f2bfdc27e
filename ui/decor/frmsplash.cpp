#include "ui/decor/frmsplash.h"

#include <QCloseEvent>
#include <QCursor>
#include <QFont>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QRect>
#include <QScreen>

#include <optional>
#include <utility>

#include "ui/decor/coinspinner.h"
#include "ui/decor/labeltext.h"
#include "ui/decor/pictures.h"
#include "ui/decor/shapewidget.h"
#include "ui/decor/twips.h"

namespace {


constexpr int WidthTwips = 5730;
constexpr int HeightTwips = 1815;
constexpr int CoinPixels = 32;   // faces, buffer and display: 480 twips
constexpr int HandOverMs = 3000;

}  // namespace

frmSplash::frmSplash(AppInfo info, QWidget* parent)
    : QFrame(parent, Qt::SplashScreen | Qt::FramelessWindowHint), info_(std::move(info)) {
    setObjectName(QStringLiteral("frmSplash"));
    // A window type other than a plain window would not end the program when
    // it closes last; the splash does, when no main window came up.
    setAttribute(Qt::WA_QuitOnClose, true);
    // The fixed dialog border; there is no title bar and no close control.
    setFrameStyle(QFrame::WinPanel | QFrame::Raised);
    setFixedSize(Twips::ToPixels(WidthTwips), Twips::ToPixels(HeightTwips));
    setCursor(Qt::WaitCursor);   // the children take it over
    const QPoint client = contentsRect().topLeft();

    frame1_ = new QFrame(this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFrameStyle(QFrame::Box | QFrame::Sunken);   // etched, no caption
    frame1_->setGeometry(Twips::ToRect(90, 45, 5535, 1635).translated(client));
    frame1_->setCursor(Qt::WaitCursor);

    // The coin tile: a white square with an outline behind the coin.
    shape1_ = new ShapeWidget(ShapeWidget::Kind::Rectangle,
                              palette().color(QPalette::Active, QPalette::WindowText),
                              QColor(Qt::white), frame1_);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setGeometry(Twips::ToRect(180, 495, 570, 570));

    const QSize coinSize(CoinPixels, CoinPixels);
    coin_ = new CoinSpinner(frame1_, coinSize, coinSize, coinSize,
                            palette().color(QPalette::Active, QPalette::Base), this);
    coin_->setObjectName(QStringLiteral("coin"));
    coin_->Timer().setObjectName(QStringLiteral("Timer2"));
    coin_->Display()->setObjectName(QStringLiteral("picDisplay"));
    coin_->Display()->move(Twips::ToRect(225, 540, 0, 0).topLeft());
    coin_->Display()->raise();
    coin_->SetFrontFace(Pictures::Currency(23));   // the euro
    coin_->SetBackFace(Pictures::DollarSign());

    lblProductName_ = new QLabel(QStringLiteral("Product"), frame1_);
    lblProductName_->setObjectName(QStringLiteral("lblProductName"));
    lblProductName_->setAlignment(Qt::AlignCenter);
    lblProductName_->setFont(SansSerifFont(27.75, true));
    lblProductName_->setGeometry(Twips::ToRect(855, 495, 4530, 660));
    lblProductName_->setCursor(Qt::WaitCursor);

    lblVersion_ = new QLabel(QStringLiteral("Version"), frame1_);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setFont(SansSerifFont(9, false));
    lblVersion_->setGeometry(Twips::ToRect(180, 1305, 1035, 225));

    timer1_.setObjectName(QStringLiteral("Timer1"));
    timer1_.setSingleShot(true);
    timer1_.setInterval(HandOverMs);
    connect(&timer1_, &QTimer::timeout, this, &frmSplash::HandOverToMainWindow);
}

frmSplash::~frmSplash() = default;

void frmSplash::SetHandOver(HandOver handOver) { handOver_ = std::move(handOver); }

QTimer& frmSplash::Timer2() { return coin_->Timer(); }

void frmSplash::CentreOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = geometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void frmSplash::Load() {
    CentreOnScreen();
    show();
    SetLabelText(lblVersion_, info_.Version());
    SetLabelText(lblProductName_, info_.Title());
    coin_->Start();
    timer1_.start();
}

void frmSplash::HandOverToMainWindow() {
    if (handedOver_) return;
    handedOver_ = true;
    timer1_.stop();

    // The main window rolls down inside the callback while events run; the
    // splash may be closed or even destroyed meanwhile.
    const QPointer<frmSplash> self(this);
    if (handOver_) handOver_();   // whether the main window opened or not, the splash goes
    if (!self) return;
    Unload();
}

void frmSplash::Unload() {
    timer1_.stop();
    coin_->Stop();
    close();
}

void frmSplash::closeEvent(QCloseEvent* event) {
    // The user has no way to close the splash; the program closes it.
    if (event->spontaneous()) {
        event->ignore();
        return;
    }
    timer1_.stop();
    coin_->Stop();
    event->accept();
}

// Keys and clicks on the splash do nothing.
void frmSplash::keyPressEvent(QKeyEvent* event) { event->accept(); }
void frmSplash::keyReleaseEvent(QKeyEvent* event) { event->accept(); }
void frmSplash::mousePressEvent(QMouseEvent* event) { event->accept(); }
void frmSplash::mouseReleaseEvent(QMouseEvent* event) { event->accept(); }
void frmSplash::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }
