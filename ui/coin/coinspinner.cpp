#include "ui/coin/coinspinner.h"

#include <QPainter>
#include <QRect>
#include <QRectF>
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
      bufferSize_(bufferSize),
      background_(background),
      backgroundPixel_(background.rgb()) {
    setObjectName(QStringLiteral("CoinSpinner"));
    display_ = new CoinDisplay(displaySize, background, displayParent);
    display_->setObjectName(QStringLiteral("picDisplay"));

    // Every image starts at the ratio the display was made for.
    ratio_ = display_->imageDevicePixelRatio();
    makeBuffer();
    drawFace(front_);
    drawFace(back_);

    timer_.setInterval(TickMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &CoinSpinner::tick);
}

CoinSpinner::~CoinSpinner() {
    // A display inside a window belongs to that window; a stand-alone one is ours.
    if (display_ && display_->parent() == nullptr) delete display_.data();
}

namespace {

// A fixed pixmap as a face picture: the same pixmap at every ratio.
CoinSpinner::FacePicture fixed(const QPixmap& picture) {
    if (picture.isNull()) return {};
    return [picture](qreal) { return picture; };
}

}  // namespace

void CoinSpinner::setFrontFace(const QPixmap& picture) { setFrontFace(fixed(picture)); }

void CoinSpinner::setBackFace(const QPixmap& picture) { setBackFace(fixed(picture)); }

void CoinSpinner::setFrontFace(FacePicture picture) {
    front_.picture = std::move(picture);
    drawFace(front_);
    if (started_ && !animated_) showAtRest();
}

void CoinSpinner::setBackFace(FacePicture picture) {
    back_.picture = std::move(picture);
    drawFace(back_);
}

QWidget* CoinSpinner::display() const { return display_.data(); }

const QImage& CoinSpinner::buffer() const { return buffer_; }

const QImage& CoinSpinner::displayImage() const {
    return display_ ? std::as_const(*display_).image() : noDisplayImage_;
}

const QImage& CoinSpinner::frontImage() const { return front_.image; }

const QImage& CoinSpinner::backImage() const { return back_.image; }

double CoinSpinner::angle() const { return angle_; }

qreal CoinSpinner::devicePixelRatio() const { return ratio_; }

QTimer& CoinSpinner::timer() { return timer_; }

void CoinSpinner::start() {
    started_ = true;
    if (animated_) {
        timer_.start();
    } else {
        showAtRest();
    }
}

void CoinSpinner::stop() {
    started_ = false;
    timer_.stop();
}

void CoinSpinner::setAnimated(bool animated) {
    if (animated == animated_) return;
    animated_ = animated;
    if (!started_) return;
    if (animated_) {
        timer_.start();
    } else {
        timer_.stop();
        showAtRest();
    }
}

void CoinSpinner::showAtRest() {
    angle_ = 0;
    tick();
    angle_ = 0;
}

void CoinSpinner::tick() {
    // The window may have moved to a screen of another scale.
    followDisplayRatio();

    // 1. Clear the buffer to the background colour.
    clearBuffer();

    // 2. The cosine of the angle: the product first, then the quotient.
    const double c = std::cos(angle_ * 3.14159265358979 / 180);

    // 3. The front face from 0 to 90 and from 280 to 350 degrees.
    const QImage& face = c >= 0 ? front_.image : back_.image;

    // 4. Squeeze the face about the middle of its own width, counted from the
    // buffer's left edge, all in device pixels.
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

void CoinSpinner::drawFace(Face& face) {
    const QPixmap picture = face.picture ? face.picture(ratio_) : QPixmap();
    const QSize size = picture.isNull() ? faceSize_ : picture.deviceIndependentSize().toSize();
    QImage& image = face.image;
    if (image.size() != size * ratio_ || image.format() != QImage::Format_RGB32) {
        image = QImage(size * ratio_, QImage::Format_RGB32);
    }
    if (image.isNull()) return;
    image.setDevicePixelRatio(ratio_);
    image.fill(backgroundPixel_);
    if (picture.isNull()) return;
    // In logical pixels: a picture drawn for this ratio lands pixel for pixel.
    QPainter painter(&image);
    painter.drawPixmap(QRectF(QPointF(0, 0), image.deviceIndependentSize()), picture,
                       QRectF(picture.rect()));
}

void CoinSpinner::followDisplayRatio() {
    if (!display_) return;
    const qreal ratio = display_->devicePixelRatioF();
    if (ratio == ratio_ && display_->imageDevicePixelRatio() == ratio) return;
    ratio_ = ratio;
    display_->matchDevicePixelRatio(ratio);
    makeBuffer();
    drawFace(front_);
    drawFace(back_);
}

void CoinSpinner::makeBuffer() {
    buffer_ = QImage(bufferSize_ * ratio_, QImage::Format_RGB32);
    buffer_.setDevicePixelRatio(ratio_);
    sourceColumns_.assign(static_cast<std::size_t>(std::max(0, buffer_.width())), 0);
    clearBuffer();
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
    const int first = std::max(0, -x);                  // cut at the left edge
    const int last = std::min(w, buffer_.width() - x);  // cut at the right edge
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
    const auto bytes =
        static_cast<std::size_t>(std::min(buffer_.width(), shown.width())) * sizeof(QRgb);
    const uchar* source = buffer_.constBits();
    const qsizetype sourceStride = buffer_.bytesPerLine();
    uchar* target = shown.bits();
    const qsizetype targetStride = shown.bytesPerLine();
    for (int row = 0; row < rows; ++row) {
        std::memcpy(target + row * targetStride, source + row * sourceStride, bytes);
    }
}
