#include "windowfixture.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QTest>
#include <QToolButton>

WindowFixture::WindowFixture()
    : store(std::make_unique<RecordingStore>(dir.filePath(QStringLiteral("Movrant.ini")))) {}

WindowFixture::~WindowFixture() = default;

frmCurr& WindowFixture::Window() {
    if (!window_) window_ = std::make_unique<frmCurr>(*store, sound, messages);
    return *window_;
}

frmCurr& WindowFixture::LoadWindow() {
    frmCurr& window = Window();
    window.Load();
    window.activateWindow();
    activeAfterLoad = QTest::qWaitForWindowActive(&window);
    return window;
}

void WindowFixture::DestroyWindow() { window_.reset(); }

QAction* WindowFixture::Entry(const QString& name) { return Window().findChild<QAction*>(name); }

QToolButton* WindowFixture::Button(int index) {
    return Window().findChild<QToolButton*>(QStringLiteral("Cmd1(%1)").arg(index));
}

QLineEdit* WindowFixture::Box(const QString& name) { return Window().findChild<QLineEdit*>(name); }

QString WindowFixture::Result(int slot) {
    QLineEdit* box = Box(QStringLiteral("Text2(%1)").arg(slot));
    return box ? box->text() : QStringLiteral("<no box>");
}

void WindowFixture::Convert(const QString& amount, int buttonIndex) {
    Box(QStringLiteral("Text1"))->setText(amount);
    QTest::mouseClick(Button(buttonIndex), Qt::LeftButton);
}

QImage WindowFixture::Face(const QPixmap& picture) {
    QImage face(picture.size(), QImage::Format_ARGB32_Premultiplied);
    face.fill(Window().palette().color(QPalette::Window));
    QPainter painter(&face);
    painter.drawPixmap(0, 0, picture);
    painter.end();
    return face;
}

bool WindowFixture::SameImage(const QImage& a, const QImage& b) {
    return !a.isNull() && a.convertToFormat(QImage::Format_RGB32) ==
                              b.convertToFormat(QImage::Format_RGB32);
}
