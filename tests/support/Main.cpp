/*
 * Runs the tests under a single QGuiApplication, which reads the platform variable when
 * constructed, so that is set first.
 */
#include "engine/core/Engine.h"

#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Engine::Prepare();
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("Quorlin");
    return RUN_ALL_TESTS();
}
