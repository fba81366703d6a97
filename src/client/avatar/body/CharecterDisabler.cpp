/*
 * Keeps a list of the meshes that a trigger volume has hidden: entering adds to it, leaving takes
 * out the figure's meshes, and disabling restores what is left and empties it. Both ways back to
 * visible go through Restore.
 */
#include "client/avatar/body/CharecterDisabler.h"

#include "client/avatar/elements/AvatarElement.h"
#include "engine/render/SkinnedMesh.h"

#include <algorithm>

void CharecterDisabler::Restore(SkinnedMesh& mesh)
{
    const GameObject parent = mesh.Object().Parent();
    const Ref<AvatarElement> element = parent ? parent.Get<AvatarElement>() : Ref<AvatarElement>();
    // The mark is looked up on the mesh's parent object; a mesh with no parent, or no
    // AvatarElement there, is shown.
    if (!element || !element->hasDisabledMesh)
        mesh.SetRendered(true);
}

void CharecterDisabler::OnTriggerEnter(GameObject other)
{
    if (other.Layer() != layer)
        return;
    for (const Ref<SkinnedMesh>& mesh : other.GetAllInChildren<SkinnedMesh>(Inactive::Include)) {
        mesh->SetRendered(false);
        meshRendererStored.push_back(mesh);
    }
    Log::Info("MeshDisabled");
}

void CharecterDisabler::OnTriggerExit(GameObject other)
{
    if (other.Layer() != layer)
        return;
    const std::vector<Ref<SkinnedMesh>> leaving = other.GetAllInChildren<SkinnedMesh>(Inactive::Include);
    for (const Ref<SkinnedMesh>& mesh : leaving)
        Restore(*mesh);
    // A mesh stored twice by repeated entries loses both copies here, along with references that
    // have gone null.
    std::erase_if(meshRendererStored, [&](const Ref<SkinnedMesh>& stored) {
        return !stored || std::ranges::find(leaving, stored) != leaving.end();
    });
}

void CharecterDisabler::OnDisable()
{
    for (const Ref<SkinnedMesh>& mesh : meshRendererStored)
        if (mesh)
            Restore(*mesh);
    meshRendererStored.clear();
}
