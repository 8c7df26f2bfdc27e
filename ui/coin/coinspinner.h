#pragma once

#include <QColor>
#include <QImage>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRgb>
#include <QSize>
#include <QTimer>

#include <vector>

class CoinDisplay;
class QWidget;

// The spinning coin of one window: a picture that turns about its vertical
// axis between a front face and a back face, one frame every 100 ms.
// Frames are composed off screen in a buffer and reach the visible display
// in one copy.
class CoinSpinner : public QObject {
    Q_OBJECT
public:
    // faceSize: the face boxes in pixels (a face box takes its picture's size
    // once given one); bufferSize and displaySize: the buffer and the display.
    // background: the window colour the buffer is cleared to and transparent
    // parts of a face are drawn over. The display widget is a child of
    // displayParent.
    CoinSpinner(QWidget* displayParent, QSize faceSize, QSize bufferSize, QSize displaySize,
                QColor background, QObject* parent = nullptr);
    ~CoinSpinner() override;

    // Gives a face box a new picture; the next tick draws it.
    void setFrontFace(const QPixmap& picture);
    void setBackFace(const QPixmap& picture);

    QWidget* display() const;               // the visible box
    const QImage& buffer() const;           // the buffer's image
    const QImage& displayImage() const;     // the display's image
    const QImage& frontImage() const;       // the front face's image
    const QImage& backImage() const;        // the back face's image
    double angle() const;                   // degrees
    QTimer& timer();                        // 100 ms, started by start()

    void start();   // starts the 100 ms timer
    void stop();
    void tick();    // one frame: the seven steps

private:
    // Gives a face box the picture drawn over the background colour, the box
    // taking the picture's size; no picture leaves a plain box of the design
    // face size. The image is made anew only when its size changes.
    void setFace(QImage& face, const QPixmap& picture);
    void clearBuffer();
    // Stretches the whole face into the buffer at columns x to x + w - 1 and
    // rows 0 to its height - 1, cut at the buffer's edges.
    void stretchFace(const QImage& face, int x, int w);
    void copyBufferToDisplay();

    QSize faceSize_;            // the face boxes' design size
    QColor background_;
    QRgb backgroundPixel_;
    QImage front_;
    QImage back_;
    QImage buffer_;
    QPointer<CoinDisplay> display_;   // its image is the display image
    QImage noDisplayImage_;     // what displayImage() gives once the display is gone
    std::vector<int> sourceColumns_;  // per buffer column, reused by every tick
    double angle_ = 0;
    QTimer timer_;
};
