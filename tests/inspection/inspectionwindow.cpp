#include "inspectionwindow.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include "ui/main/frmcurr.h"
#include "ui/main/inspectionaids.h"

namespace {

QImage Comparable(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

InspectionWindow::InspectionWindow()
    : store_(dir_.filePath(QStringLiteral("Movrant.ini"))),
      window_(std::make_unique<frmCurr>(store_, sound_, messages_)) {
    window_->Load();
    window_->activateWindow();
}

InspectionWindow::~InspectionWindow() = default;

InspectionAids* InspectionWindow::Aids() const {
    return window_->findChild<InspectionAids*>();
}

QToolButton* InspectionWindow::Button(int index) const {
    return window_->findChild<QToolButton*>(QStringLiteral("Cmd1(%1)").arg(index));
}

QLineEdit* InspectionWindow::Box(const QString& name) const {
    return window_->findChild<QLineEdit*>(name);
}

QLabel* InspectionWindow::MagnifierPicture() const {
    return window_->findChild<QLabel*>(QStringLiteral("Image1"));
}

QLabel* InspectionWindow::Prompt() const {
    return window_->findChild<QLabel*>(QStringLiteral("Label1"));
}

QAction* InspectionWindow::Entry(const QString& name) const {
    return window_->findChild<QAction*>(name);
}

void InspectionWindow::SetDollarBase(bool dollarBase) {
    Entry(QStringLiteral("MnuSwit"))->setChecked(dollarBase);
}

void InspectionWindow::Convert(const QString& amount, int buttonIndex) {
    Amount()->setText(amount);
    QTest::mouseClick(Button(buttonIndex), Qt::LeftButton);
}

QImage InspectionWindow::ButtonPicture(int index) const {
    return Comparable(Button(index)->icon().pixmap(QSize(32, 32)));
}

QImage InspectionWindow::ShownPicture() const {
    return Comparable(MagnifierPicture()->pixmap());
}
