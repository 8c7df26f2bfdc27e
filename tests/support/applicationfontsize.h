#pragma once

#include <QApplication>
#include <QFont>

// The application font at a size of the test's choosing, for the length of
// one test; the font as it was comes back afterwards.
class ApplicationFontSize {
public:
    explicit ApplicationFontSize(qreal points) : saved_(QApplication::font()) {
        QFont font = saved_;
        font.setPointSizeF(points);
        QApplication::setFont(font);
    }
    ~ApplicationFontSize() { QApplication::setFont(saved_); }
    ApplicationFontSize(const ApplicationFontSize&) = delete;
    ApplicationFontSize& operator=(const ApplicationFontSize&) = delete;

private:
    QFont saved_;
};
