#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRgb>
#include <QSize>
#include <QTimer>

#include <functional>
#include <vector>

class CoinDisplay;
class QWidget;

// The spinning coin of one window: a picture that turns about its vertical
// axis between a front face and a back face, one frame every 100 ms.
// Frames are composed off screen in a buffer and reach the visible display
// in one copy.
//
// Sizes are given in logical pixels; the faces, the buffer and the display's
// image hold device pixels (the logical size times the window's device pixel
// ratio, that ratio set on each image), and the squeeze is done there, so the
// coin is as sharp as the window's other pictures at any scale. The images are
// made anew only when the ratio or a size changes; a tick allocates nothing.
class CoinSpinner : public QObject {
    Q_OBJECT
public:
    // A picture for a face, drawn for a device pixel ratio: called again
    // whenever the window's ratio changes.
    using FacePicture = std::function<QPixmap(qreal devicePixelRatio)>;

    // faceSize: the face boxes in pixels (a face box takes its picture's size
    // once given one); bufferSize and displaySize: the buffer and the display.
    // background: the window colour the buffer is cleared to and transparent
    // parts of a face are drawn over. The display widget is a child of
    // displayParent.
    CoinSpinner(QWidget* displayParent, QSize faceSize, QSize bufferSize, QSize displaySize,
                QColor background, QObject* parent = nullptr);
    ~CoinSpinner() override;

    // Gives a face box a new picture; the next tick draws it. A fixed pixmap
    // is scaled to the device pixels; a FacePicture is drawn at them.
    void setFrontFace(const QPixmap& picture);
    void setBackFace(const QPixmap& picture);
    void setFrontFace(FacePicture picture);
    void setBackFace(FacePicture picture);

    QWidget* display() const;            // the visible box
    const QImage& buffer() const;        // the buffer's image
    const QImage& displayImage() const;  // the display's image
    const QImage& frontImage() const;    // the front face's image
    const QImage& backImage() const;     // the back face's image
    double angle() const;                // degrees
    qreal devicePixelRatio() const;      // the ratio the images are made for
    QTimer& timer();                     // 100 ms, started by start()

    void start();  // starts the 100 ms timer, or shows the coin at rest
    void stop();
    void tick();  // one frame: the seven steps

    // Turning on (the default) or off, for users bothered by motion. Off, the
    // timer stops and the display shows the front face at rest, also when
    // the front face changes; on, a started coin turns again from there.
    void setAnimated(bool animated);
    bool isAnimated() const { return animated_; }

private:
    struct Face {
        FacePicture picture;  // empty: a plain face
        QImage image;
    };

    // Draws a face box's picture at the current ratio over the background
    // colour, the box taking the picture's logical size; no picture leaves a
    // plain box of the design face size. The image is made anew only when its
    // size or ratio changes.
    void drawFace(Face& face);
    // Takes the display's device pixel ratio: when it differs from the one
    // the images were made for, they are made anew and the faces redrawn.
    void followDisplayRatio();
    void makeBuffer();
    void clearBuffer();
    // Stretches the whole face into the buffer at columns x to x + w - 1 and
    // rows 0 to its height - 1, cut at the buffer's edges.
    void stretchFace(const QImage& face, int x, int w);
    void copyBufferToDisplay();
    // The front face, flat, as the first frame of a turn shows it.
    void showAtRest();

    QSize faceSize_;    // the face boxes' design size, logical
    QSize bufferSize_;  // logical
    QColor background_;
    QRgb backgroundPixel_;
    qreal ratio_ = 1;  // device pixels per logical pixel of every image
    Face front_;
    Face back_;
    QImage buffer_;
    QPointer<CoinDisplay> display_;   // its image is the display image
    QImage noDisplayImage_;           // what displayImage() gives once the display is gone
    std::vector<int> sourceColumns_;  // per buffer device column, reused by every tick
    double angle_ = 0;
    bool started_ = false;  // between start() and stop()
    bool animated_ = true;
    QTimer timer_;
};
