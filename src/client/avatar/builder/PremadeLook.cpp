/*
 * Lets a premade template dress itself from its own description when it is created. It sets the
 * head's blend shapes directly, then uses the same Dress as assembled avatars for colours and
 * wearables, and finishes with the billboard and levels of detail without a delay.
 */
#include "client/avatar/builder/PremadeLook.h"

#include "client/avatar/body/AvatarBodySettings.h"
#include "client/avatar/builder/LoadAvatar.h"
#include "client/avatar/elements/AvatarElement.h"
#include "engine/render/SkinnedMesh.h"

void PremadeLook::OnCreate()
{
    const Ref<AvatarBodySettings> body = Object().Get<AvatarBodySettings>();
    if (!body) {
        Log::Warning("A premade look needs a body on its object");
        return;
    }
    AvatarSettings look;
    look.Read(ParseJson(description));
    // The template's heads take no shape changes from outside, so its own weights are set here.
    const float faceWeight = body->Gender() == AvatarCustomizationUIManager::FEMALE ? 60 : 100;
    for (const QString& value : {look.headShape, look.browShape, look.eyeShape, look.noseShape, look.mouthShape}) {
        bool whole = false;
        const int number = value.toInt(&whole);
        // A value that is empty or no number is passed over, and the remaining ones still apply.
        if (!whole)
            continue;
        const auto part = AvatarElementHead::SetElementType(number);
        // Face and nose share the gender's weight, as in the catalogue's icons. With a nose base
        // of 1300, the value 1312 sets shape 12 to 60 on a female body and to 100 on a male one.
        const float weight = part == AvatarElementHead::FACE || part == AvatarElementHead::NOSE ? faceWeight : 100;
        for (int level = 0; level < 2; ++level) {
            if (const Ref<SkinnedMesh> head = body->PartMesh(AvatarArt::Head, level))
                head->SetBlendShapeWeight(number - part, weight);
        }
    }
    LoadAvatar::Dress(*body, look);
    body->PaintBillboard();
    body->UpdateLODGroup();
}
