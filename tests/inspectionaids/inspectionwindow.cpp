#include "tests/inspectionaids/inspectionwindow.h"

#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <QToolButton>

#include "ui/converter/converterwindow.h"
#include "ui/converter/inspectionaids.h"

namespace {

QImage comparable(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

InspectionWindow::InspectionWindow()
    : store_(dir_.filePath(QStringLiteral("Movrant.ini"))),
      window_(std::make_unique<ConverterWindow>(store_, sound_, messages_)) {
    window_->load();
    window_->activateWindow();
}

InspectionWindow::~InspectionWindow() = default;

InspectionAids* InspectionWindow::aids() const {
    return window_->findChild<InspectionAids*>();
}

QToolButton* InspectionWindow::button(int index) const {
    return window_->findChild<QToolButton*>(QStringLiteral("Cmd1(%1)").arg(index));
}

QLineEdit* InspectionWindow::box(const QString& name) const {
    return window_->findChild<QLineEdit*>(name);
}

QLabel* InspectionWindow::magnifierPicture() const {
    return window_->findChild<QLabel*>(QStringLiteral("Image1"));
}

QLabel* InspectionWindow::promptLabel() const {
    return window_->findChild<QLabel*>(QStringLiteral("Label1"));
}

QAction* InspectionWindow::entry(const QString& name) const {
    return window_->findChild<QAction*>(name);
}

void InspectionWindow::setDollarBase(bool dollarBase) {
    entry(QStringLiteral("MnuSwit"))->setChecked(dollarBase);
}

void InspectionWindow::convert(const QString& amount, int buttonIndex) {
    amountBox()->setText(amount);
    QTest::mouseClick(button(buttonIndex), Qt::LeftButton);
}

QImage InspectionWindow::buttonPicture(int index) const {
    return comparable(button(index)->icon().pixmap(QSize(32, 32)));
}

QImage InspectionWindow::shownPicture() const {
    return comparable(magnifierPicture()->pixmap());
}
