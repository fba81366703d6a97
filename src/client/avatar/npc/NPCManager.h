#pragma once

#include "client/avatar/npc/NPCAttributes.h"
#include "engine/scene/Component.h"

class CoroutineQueueActive;
Q_MOC_INCLUDE("client/startup/routines/CoroutineQueue.h")

/// Puts a scene's non-player characters in it: one character object per record of its list, each dressed at random
/// for its gender, built one after another through the scene's routine queue. Every client makes its own; they are
/// not shared over the network. The G key makes them all again with new looks.
class NPCManager : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum NPCType { STATIC_NPC = 0, DYNAMIC_NPC = 1 };
    Q_ENUM(NPCType)

    /// A static manager makes its characters as it wakes; a dynamic one waits to be asked.
    SCENE_VALUE(NPCType, npcType, STATIC_NPC)
    /// The scene's routine queue; the one in the scene when not given.
    SCENE_OPTIONAL_REF(CoroutineQueueActive, queue)
    SCENE_LIST(QPointer<NPCAttributes>, npcList)
    SCENE_VALUE(QString, npcSpawnerPrefab, "NPCCharacter")
    /// Where strolling characters go, in turn at random.
    SCENE_LIST(GameObject, strollStops)

public:
    bool areAllNPCsCreated = false;
    std::vector<GameObject> npcSpawnerList;

    Q_INVOKABLE void CreateNPCs();
    Q_INVOKABLE void ResetNPCs();
    void AddNPCToList(NPCAttributes* npc);
    void RemoveNPCFromList(NPCAttributes* npc);
    NPCAttributes* AddNPC(const QString& name, const QString& lastName, const QString& title,
                          AvatarCustomizationUIManager::GENDER gender, int anchorLocation);

private:
    void OnStart() override;
    void OnFrame() override;
};
