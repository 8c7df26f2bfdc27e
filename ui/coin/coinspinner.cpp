#include "ui/coin/coinspinner.h"

#include <QPainter>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "ui/coin/coindisplay.h"

namespace {

// The turn of one tick: 36 frames to a full turn.
constexpr double StepDegrees = 360.0 / 36;
constexpr int TickMilliseconds = 100;

// The whole number nearest to v, exact halves going to the even neighbour
// (the default rounding mode of the floating-point environment).
int nearest(double v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace

CoinSpinner::CoinSpinner(QWidget* displayParent, QSize faceSize, QSize bufferSize,
                         QSize displaySize, QColor background, QObject* parent)
    : QObject(parent),
      faceSize_(faceSize),
      background_(background),
      backgroundPixel_(background.rgb()),
      buffer_(bufferSize, QImage::Format_RGB32),
      sourceColumns_(static_cast<std::size_t>(std::max(0, bufferSize.width()))) {
    setObjectName(QStringLiteral("CoinSpinner"));
    setFace(front_, QPixmap());
    setFace(back_, QPixmap());
    clearBuffer();

    display_ = new CoinDisplay(displaySize, background, displayParent);
    display_->setObjectName(QStringLiteral("picDisplay"));

    timer_.setInterval(TickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &CoinSpinner::tick);
}

CoinSpinner::~CoinSpinner() {
    // A display inside a window belongs to that window; a stand-alone one is ours.
    if (display_ && display_->parent() == nullptr) delete display_.data();
}

void CoinSpinner::setFrontFace(const QPixmap& picture) { setFace(front_, picture); }

void CoinSpinner::setBackFace(const QPixmap& picture) { setFace(back_, picture); }

QWidget* CoinSpinner::display() const { return display_.data(); }

const QImage& CoinSpinner::buffer() const { return buffer_; }

const QImage& CoinSpinner::displayImage() const {
    return display_ ? std::as_const(*display_).image() : noDisplayImage_;
}

const QImage& CoinSpinner::frontImage() const { return front_; }

const QImage& CoinSpinner::backImage() const { return back_; }

double CoinSpinner::angle() const { return angle_; }

QTimer& CoinSpinner::timer() { return timer_; }

void CoinSpinner::start() { timer_.start(); }

void CoinSpinner::stop() { timer_.stop(); }

void CoinSpinner::tick() {
    // 1. Clear the buffer to the background colour.
    clearBuffer();

    // 2. The cosine of the angle: the product first, then the quotient.
    const double c = std::cos(angle_ * 3.14159265358979 / 180);

    // 3. The front face from 0 to 90 and from 280 to 350 degrees.
    const QImage& face = c >= 0 ? front_ : back_;

    // 4. Squeeze the face about the middle of its own width, counted from the
    // buffer's left edge.
    const int faceWidth = face.width();
    const double squeezed = std::fabs(c * faceWidth);
    const int x = nearest((faceWidth - squeezed) / 2);
    const int w = nearest(squeezed);
    stretchFace(face, x, w);

    // 5. The whole buffer to the display in one copy.
    copyBufferToDisplay();

    // 6. Show it now.
    if (display_) display_->repaint();

    // 7. Advance.
    angle_ = std::fmod(std::nearbyint(angle_ + StepDegrees), 360.0);
}

void CoinSpinner::setFace(QImage& face, const QPixmap& picture) {
    const QSize size = picture.isNull() ? faceSize_ : picture.deviceIndependentSize().toSize();
    if (face.size() != size || face.format() != QImage::Format_RGB32) {
        face = QImage(size, QImage::Format_RGB32);
    }
    if (face.isNull()) return;
    face.fill(backgroundPixel_);
    if (picture.isNull()) return;
    QPainter painter(&face);
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
}

void CoinSpinner::clearBuffer() {
    if (buffer_.isNull()) return;
    uchar* bits = buffer_.bits();
    const qsizetype stride = buffer_.bytesPerLine();
    const int width = buffer_.width();
    for (int row = 0; row < buffer_.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(bits + row * stride);
        std::fill_n(line, width, backgroundPixel_);
    }
}

void CoinSpinner::stretchFace(const QImage& face, int x, int w) {
    const int faceWidth = face.width();
    const int rows = std::min(face.height(), buffer_.height());
    const int first = std::max(0, -x);                   // cut at the left edge
    const int last = std::min(w, buffer_.width() - x);   // cut at the right edge
    if (faceWidth <= 0 || w <= 0 || rows <= 0 || first >= last) return;

    // A plain stretch: each buffer column takes the face column under its middle.
    const int count = last - first;
    int* columns = sourceColumns_.data();
    for (int j = first; j < last; ++j) {
        columns[j - first] = static_cast<int>((2LL * j + 1) * faceWidth / (2LL * w));
    }

    const uchar* source = face.constBits();
    const qsizetype sourceStride = face.bytesPerLine();
    uchar* target = buffer_.bits();
    const qsizetype targetStride = buffer_.bytesPerLine();
    for (int row = 0; row < rows; ++row) {
        const auto* from = reinterpret_cast<const QRgb*>(source + row * sourceStride);
        auto* to = reinterpret_cast<QRgb*>(target + row * targetStride) + x + first;
        for (int k = 0; k < count; ++k) to[k] = from[columns[k]];
    }
}

void CoinSpinner::copyBufferToDisplay() {
    if (!display_ || buffer_.isNull()) return;
    QImage& shown = display_->image();
    if (shown.isNull() || shown.format() != buffer_.format()) return;
    // The display keeps as much of the buffer as its own size holds.
    const int rows = std::min(buffer_.height(), shown.height());
    const auto bytes = static_cast<std::size_t>(std::min(buffer_.width(), shown.width())) * sizeof(QRgb);
    const uchar* source = buffer_.constBits();
    const qsizetype sourceStride = buffer_.bytesPerLine();
    uchar* target = shown.bits();
    const qsizetype targetStride = shown.bytesPerLine();
    for (int row = 0; row < rows; ++row) {
        std::memcpy(target + row * targetStride, source + row * sourceStride, bytes);
    }
}
