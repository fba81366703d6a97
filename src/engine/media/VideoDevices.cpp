/*
 * Hands out picture sources and draws a generated one. OpenCamera uses the factory set by
 * UseCamera if there is one, under a lock because the two may run on different threads.
 * PatternCamera keeps no queue of frames: Latest works out the frame from the time since Start and
 * draws it only when it has changed.
 */
#include "engine/media/VideoDevices.h"

#include "engine/media/MachineVideo.h"

#include <QDateTime>
#include <QPainter>

VideoDevices& VideoDevices::Instance()
{
    static VideoDevices devices;
    return devices;
}

std::unique_ptr<VideoInput> VideoDevices::OpenCamera()
{
    // The factory runs under the lock, so it must not call OpenCamera or UseCamera itself.
    std::lock_guard guard(lock);
    return camera ? camera() : std::make_unique<MachineCamera>();
}

std::unique_ptr<VideoInput> VideoDevices::OpenScreen()
{
    return std::make_unique<ScreenGrab>();
}

void VideoDevices::UseCamera(InputFactory factory)
{
    {
        std::lock_guard guard(lock);
        camera = std::move(factory);
    }
    // Sent after the lock is released, so that a slot can call OpenCamera at once.
    emit cameraChanged();
}

bool PatternCamera::Start(QString&)
{
    std::lock_guard guard(lock);
    startedMs = QDateTime::currentMSecsSinceEpoch();
    return true;
}

void PatternCamera::Stop()
{
    std::lock_guard guard(lock);
    startedMs = -1;
}

QImage PatternCamera::Latest(quint64& number)
{
    std::lock_guard guard(lock);
    if (startedMs < 0) {
        number = 0;
        return {};
    }
    // After 100 ms this is 100 * 15 / 1000 = 1, reported as number 2, since 0 stands for no
    // picture. Frames that nobody asks for in time are skipped.
    const quint64 frame = quint64(QDateTime::currentMSecsSinceEpoch() - startedMs) * kFramesPerSecond / 1000;
    if (frame != drawnFrame) {
        drawn = Draw(frame, caption);
        drawnFrame = frame;
    }
    number = frame + 1;
    return drawn;
}

QImage PatternCamera::Draw(quint64 frame, const QString& caption)
{
    static const QColor bars[] = {"#F1FAEE", "#F4D35E", "#2A9D8F", "#43AA8B", "#C86BFA", "#E76F51", "#457B9D"};
    constexpr int kBars = int(std::size(bars));
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    const int barWidth = kWidth / kBars + 1;
    // The bars slide a bar's width every second, so that any two frames a second apart differ everywhere.
    const int shift = int(frame * barWidth / kFramesPerSecond) % (barWidth * kBars);
    // For frame 20 `shift` is 122, so the bars start 30 pixels in and the colours move on by one.
    // Bar -1 fills the gap this leaves on the left, and adding `kBars` keeps the colour index from
    // going negative.
    for (int i = -1; i <= kBars; ++i)
        painter.fillRect(i * barWidth + shift % barWidth, 0, barWidth, kHeight * 2 / 3,
                         bars[((i - shift / barWidth) % kBars + kBars) % kBars]);
    painter.fillRect(0, kHeight * 2 / 3, kWidth, kHeight / 3, QColor("#1D3557"));
    const double angle = double(frame) / kFramesPerSecond * 2.0;
    // The path is an ellipse 213 pixels to each side and 72 up and down, which keeps the square
    // above the caption strip.
    const QPoint centre(kWidth / 2 + int(std::cos(angle) * kWidth / 3),
                        kHeight / 3 + int(std::sin(angle) * kHeight / 5));
    painter.setBrush(QColor("#E63946"));
    painter.setPen(QPen(Qt::white, 4));
    painter.drawRoundedRect(QRect(centre - QPoint(36, 36), QSize(72, 72)), 14, 14);
    painter.setPen(Qt::white);
    QFont font("Inter");
    font.setPixelSize(44);
    font.setBold(true);
    painter.setFont(font);
    const quint64 tenths = frame * 10 / kFramesPerSecond;
    painter.drawText(QRect(0, kHeight * 2 / 3, kWidth, kHeight / 3), Qt::AlignCenter,
                     QString("%1  %2.%3 s").arg(caption).arg(tenths / 10).arg(tenths % 10));
    return image;
}
