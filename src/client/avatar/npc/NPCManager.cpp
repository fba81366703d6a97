/*
 * Turns the list of character records into character objects and keeps those objects so that they
 * can be replaced. The manager only places them and hands over the record and itself; each
 * controller then queues its own building through the manager's queue.
 */
#include "client/avatar/npc/NPCManager.h"

#include "client/avatar/npc/NPCPlayerController.h"
#include "client/startup/routines/CoroutineQueue.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"

void NPCManager::OnStart()
{
    if (!queue)
        queue = FindComponent<CoroutineQueueActive>();
    if (npcType == STATIC_NPC)
        CreateNPCs();
}

void NPCManager::CreateNPCs()
{
    int k = 0;
    for (const QPointer<NPCAttributes>& record : npcList) {
        if (!record)
            continue;
        // The step grows only for live records, so a deleted one leaves no gap: the third live
        // record stands 2 units along z.
        const QVector3D at = Object().Position() + QVector3D(0, 0, float(k++));
        const GameObject character = Instantiate(npcSpawnerPrefab, Placement{GameObject(), Pose{at, {}}, {}});
        const Ref<NPCPlayerController> controller =
            character ? character.Get<NPCPlayerController>() : Ref<NPCPlayerController>();
        if (!controller) {
            Log::Warning("The character template " + npcSpawnerPrefab + " has no character controller");
            character.Destroy();
            continue;
        }
        character.SetName("NPC_" + record->name + (record->lastName.isEmpty() ? QString() : "_" + record->lastName));
        npcSpawnerList.push_back(character);
        controller->SetNPCAttributes(record);
        controller->npcManager = this;
    }
}

// The old objects go first, because CreateNPCs adds a character for each live record whatever
// already stands.
void NPCManager::ResetNPCs()
{
    for (const GameObject& character : npcSpawnerList)
        character.Destroy();
    npcSpawnerList.clear();
    areAllNPCsCreated = false;
    CreateNPCs();
}

void NPCManager::OnFrame()
{
    if (queue && queue->queue.GetActionCount() == 0)
        areAllNPCsCreated = true;
    if (Input::KeyDown(Qt::Key_G) && !Input::Typing())
        ResetNPCs();
}

void NPCManager::AddNPCToList(NPCAttributes* npc)
{
    if (npc)
        npcList.emplace_back(npc);
}

void NPCManager::RemoveNPCFromList(NPCAttributes* npc)
{
    // Takes out duplicates too; a null argument removes the records that have since been deleted.
    std::erase_if(npcList, [npc](const QPointer<NPCAttributes>& record) { return record == npc; });
}

NPCAttributes* NPCManager::AddNPC(const QString& name, const QString& lastName, const QString& title,
                                  AvatarCustomizationUIManager::GENDER gender, int anchorLocation)
{
    // The manager is the parent and so owns the record. The character itself appears only at the
    // next CreateNPCs or ResetNPCs.
    auto* npc = new NPCAttributes(this);
    npc->name = name;
    npc->lastName = lastName;
    npc->title = title;
    npc->gender = gender;
    npc->anchorLocationId = anchorLocation;
    AddNPCToList(npc);
    return npc;
}
