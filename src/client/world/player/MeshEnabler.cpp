/*
 * Waits frame by frame until the avatar is loaded, collects the skinned meshes under the object
 * once, and restores them on each enable after that.
 */
#include "client/world/player/MeshEnabler.h"

#include "client/avatar/body/CharecterDisabler.h"
#include "client/world/player/PlayerManager.h"
#include "engine/render/SkinnedMesh.h"

void MeshEnabler::OnFrame()
{
    if (meshRenderersStored || !playerManager->avatarLoaded || !playerManager->avatar)
        return;
    thisPlayermeshRendererStored = Object().GetAllInChildren<SkinnedMesh>();
    meshRenderersStored = true;
}

void MeshEnabler::OnEnable()
{
    // An enable before the meshes are collected has nothing to restore.
    if (!meshRenderersStored)
        return;
    for (const Ref<SkinnedMesh>& mesh : thisPlayermeshRendererStored)
        if (mesh)
            CharecterDisabler::Restore(*mesh);
}
