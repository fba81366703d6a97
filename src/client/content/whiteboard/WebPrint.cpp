/*
 * Captures the board as a picture in a routine that spans several frames. It hides the listed
 * interface parts, renders the surface at its current centre and zoom, signs and saves the image,
 * plays the flash and sound, and then brings the interface back. One static flag covers the whole
 * run and is shared by all instances.
 */
#include "client/content/whiteboard/WebPrint.h"

#include "client/content/whiteboard/GameManager.h"
#include "client/world/actions/UIActionsScript.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/device/Device.h"
#include "engine/media/AudioSource.h"

#include <QPainter>

void WebPrint::PrintScreen()
{
    Log::Error(kWebOnly);
}

void WebPrint::PrintScreen_ClipBoard()
{
    Log::Error(kWebOnly);
}

void WebPrint::PrintScreen_PNG()
{
    // A click during a running capture is dropped, not queued.
    if (!isRunning)
        StartRoutine(Capture());
}

void WebPrint::HideObjects()
{
    for (const GameObject& object : objects)
        if (object)
            object.SetActive(false);
}

void WebPrint::ShowObjects()
{
    for (const GameObject& object : objects)
        if (object)
            object.SetActive(true);
}

Routine WebPrint::Capture()
{
    isRunning = true;
    HideObjects();
    if (bottomLogo)
        bottomLogo.SetActive(true);
    co_await EndOfFrame();
    // Cleared first, so that a run without a surface does not leave the path of an earlier
    // picture.
    lastPicturePath.clear();
    BoardSurface* surface = gameManager->surface;
    if (surface) {
        QImage picture = surface->Render(pictureWidth, surface->Center(), surface->OrthographicSize());
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont font("Inter");
        // Text size and margin follow the picture's height: at 1080 pixels the letters are 30
        // pixels high and sit 27 from the right and bottom edges.
        font.setPixelSize(picture.height() / 36);
        painter.setFont(font);
        painter.setPen(QColor("#264653"));
        painter.drawText(picture.rect().adjusted(0, 0, -picture.height() / 40, -picture.height() / 40),
                         Qt::AlignRight | Qt::AlignBottom, "Quorlin");
        painter.end();
        // The random number makes it unlikely that two captures get the same file name.
        const QString name = QString("%1/Board%2.png").arg(kAlbum).arg(Random::Range(0, 9999999));
        // The conversion drops the alpha channel. An empty path coming back means that saving
        // failed.
        lastPicturePath = Device::Current().SaveToGallery(picture.convertToFormat(QImage::Format_RGB888), name);
        Log::Info(lastPicturePath.isEmpty() ? QString("The board's picture could not be saved")
                                            : "The board's picture is saved as " + lastPicturePath);
    }
    if (flashEffect)
        flashEffect.SetActive(true);
    if (flashSFX) {
        flashSFX->clip = UIActionsScript::SoundFile(shutterClip);
        flashSFX->Play();
    }
    // The flash runs its two seconds even when nothing was saved, and the interface returns one
    // second after it.
    co_await Seconds(kFlashSeconds);
    if (flashEffect)
        flashEffect.SetActive(false);
    co_await Seconds(kRestoreSeconds);
    ShowObjects();
    if (bottomLogo)
        bottomLogo.SetActive(false);
    // Cleared last, so a new capture can start only once the interface is back.
    isRunning = false;
}
