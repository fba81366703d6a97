#pragma once

#include <QStringList>

/// The world's locations as its location menu lists them, in one language: four parallel lists, one entry per
/// location. The login refills both languages' lists in place, so every holder sees the new world.
struct ProjectObject {
    static ProjectObject& Turkish();
    static ProjectObject& English();

    /// Content labels.
    QStringList scenePathNames;
    /// Scene ids, which are also the rooms' names.
    QStringList scenesRoomID;
    QStringList sceneNames;
    QStringList sceneDescriptions;
};
