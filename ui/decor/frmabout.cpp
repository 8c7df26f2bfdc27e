#include "ui/decor/frmabout.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>

#include <cmath>
#include <optional>
#include <utility>

#include "ui/decor/coinspinner.h"
#include "ui/decor/labeltext.h"
#include "ui/decor/pictures.h"
#include "ui/decor/shapewidget.h"
#include "ui/decor/twips.h"

namespace {


constexpr int WidthTwips = 6405;
constexpr int HeightTwips = 3990;
constexpr int BlinkMs = 500;

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

QColor TextColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

QFrame* SolidLine(const QString& name, const QColor& colour, const QRect& place, QWidget* parent) {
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

frmAbout::frmAbout(AppInfo info, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      info_(std::move(info)) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About MyApp"));
    setWindowIcon(Pictures::ProgramIcon());
    setSizeGripEnabled(false);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    resize(Twips::ToPixels(WidthTwips), Twips::ToPixels(HeightTwips));

    // Stacking follows creation: the band lies under the note, the badge's
    // frame under the badge.
    BuildHeader();
    BuildBanner();
    BuildBadge();
    BuildNote();

    cmdOK_ = new QPushButton(QStringLiteral("OK"), this);
    cmdOK_->setObjectName(QStringLiteral("cmdOK"));
    cmdOK_->setGeometry(Twips::ToRect(4860, 2430, 1260, 390));
    cmdOK_->setDefault(true);
    connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
    cmdOK_->setFocus();

    timer2_.setObjectName(QStringLiteral("Timer2"));
    timer2_.setInterval(BlinkMs);
    connect(&timer2_, &QTimer::timeout, this, &frmAbout::Blink);
}

frmAbout::~frmAbout() = default;

void frmAbout::BuildHeader() {
    picIcon_ = new QLabel(this);
    picIcon_->setObjectName(QStringLiteral("picIcon"));
    picIcon_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picIcon_->setLineWidth(1);
    picIcon_->setPixmap(Pictures::Currency(23));   // the euro
    picIcon_->setAlignment(Qt::AlignCenter);
    // The box sizes itself to its picture, inside its thin border.
    const QSize picture = picIcon_->pixmap().isNull() ? Pictures::IconSize
                                                      : picIcon_->pixmap().deviceIndependentSize().toSize();
    const int border = picIcon_->frameWidth();
    picIcon_->setGeometry(QRect(Twips::ToRect(870, 240, 0, 0).topLeft(),
                                picture + QSize(2 * border, 2 * border)));

    lblTitle_ = new QLabel(QStringLiteral("Application Title"), this);
    lblTitle_->setObjectName(QStringLiteral("lblTitle"));
    lblTitle_->setFont(SansSerifFont(18, false));
    // Qt knows no title-bar colour; the active selection colour stands in.
    SetTextColour(lblTitle_, palette().color(QPalette::Active, QPalette::Highlight));
    lblTitle_->setGeometry(Twips::ToRect(1680, 240, 3885, 480));

    lblVersion_ = new QLabel(QStringLiteral("Version"), this);
    lblVersion_->setObjectName(QStringLiteral("lblVersion"));
    lblVersion_->setGeometry(Twips::ToRect(855, 810, 1275, 225));

    // The etched separator: a grey line with a white one just below it.
    line1Grey_ = SolidLine(QStringLiteral("Line1(1)"), QColor(128, 128, 128),
                           QRect(Twips::ToPixels(450), Twips::ToPixels(1125), Twips::ToPixels(6014) - Twips::ToPixels(450), 1), this);
    line1White_ = SolidLine(QStringLiteral("Line1(0)"), Qt::white,
                            QRect(Twips::ToPixels(465), Twips::ToPixels(1140), Twips::ToPixels(6014) - Twips::ToPixels(465), 2), this);
}

void frmAbout::BuildBanner() {
    coin_ = new CoinSpinner(this, Pictures::BannerSize, QSize(Twips::ToPixels(4185), Twips::ToPixels(869)),
                            QSize(Twips::ToPixels(3810), Twips::ToPixels(869)), Qt::white, this);
    coin_->setObjectName(QStringLiteral("coin"));
    coin_->Timer().setObjectName(QStringLiteral("Timer1"));
    coin_->Display()->setObjectName(QStringLiteral("picDisplay"));
    coin_->Display()->move(Twips::ToRect(2655, 1215, 0, 0).topLeft());
    coin_->SetFrontFace(Pictures::Banner());
    coin_->SetBackFace(Pictures::MirroredBanner());
}

void frmAbout::BuildBadge() {
    shape1_ = new ShapeWidget(ShapeWidget::Kind::RoundedRectangle,
                              palette().color(QPalette::Active, QPalette::WindowText),
                              std::nullopt, this);
    shape1_->setObjectName(QStringLiteral("Shape1"));
    shape1_->setGeometry(Twips::ToRect(90, 1350, 2535, 465));

    lblBadge_ = new QLabel(QStringLiteral("Best Euro Tool"), this);
    lblBadge_->setObjectName(QStringLiteral("lblBadge"));
    lblBadge_->setFont(SansSerifFont(12, true));
    lblBadge_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblBadge_->setAutoFillBackground(false);
    SetTextColour(lblBadge_, palette().color(QPalette::Active, QPalette::ButtonText));
    lblBadge_->setGeometry(Twips::ToRect(180, 1440, 2355, 300));
}

void frmAbout::BuildNote() {
    shape2_ = new ShapeWidget(ShapeWidget::Kind::Rectangle,
                              palette().color(QPalette::Active, QPalette::WindowText),
                              QColor(255, 192, 192), this);
    shape2_->setObjectName(QStringLiteral("Shape2"));
    shape2_->setGeometry(Twips::ToRect(45, 3060, 6315, 555));

    label2_ = new QLabel(QStringLiteral("All 24 currencies in one click: ready for the euro!"), this);
    label2_->setObjectName(QStringLiteral("Label2"));
    label2_->setAlignment(Qt::AlignCenter);
    label2_->setWordWrap(false);
    label2_->setAutoFillBackground(false);
    label2_->setGeometry(Twips::ToRect(90, 3240, 6225, 240));
}

QTimer& frmAbout::Timer1() { return coin_->Timer(); }

void frmAbout::CentreOnScreen(QWidget* near) {
    const QScreen* screen = near ? near->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = geometry();
    frame.moveCenter(screen->geometry().center());
    move(frame.topLeft());
}

void frmAbout::Load() {
    if (const std::optional<QString> title = info_.Title()) {
        setWindowTitle(QStringLiteral("About ") + *title);
    }
    SetLabelText(lblVersion_, info_.Version());
    SetLabelText(lblTitle_, info_.Title());
    coin_->Start();
    timer2_.start();
}

void frmAbout::Blink() {
    const QColor buttonText = palette().color(QPalette::Active, QPalette::ButtonText);
    if (TextColour(lblBadge_).rgba() == BlinkRed().rgba()) {
        shape1_->SetBorderColor(BlinkRed());
        SetTextColour(lblBadge_, buttonText);
        shape2_->show();
    } else {
        shape1_->SetBorderColor(buttonText);
        SetTextColour(lblBadge_, BlinkRed());
        shape2_->hide();
    }
}

void frmAbout::done(int result) {
    // Unloading stops both timers.
    timer2_.stop();
    coin_->Stop();
    QDialog::done(result);
}

void frmAbout::ShowModal(QWidget* mainWindow, const std::function<void(frmAbout*)>& opened,
                         AppInfo info) {
    // No owner: application-modal, centred on the screen.
    const QPointer<frmAbout> about = new frmAbout(std::move(info));
    about->CentreOnScreen(mainWindow);
    about->Load();
    if (opened) opened(about.data());
    if (!about) return;
    about->exec();
    delete about.data();   // null if it was destroyed while open
}
