#include "client/avatar/gallery/AvatarGallery.h"

#include "client/avatar/builder/LoadAvatar.h"
#include "client/avatar/builder/RandomLook.h"
#include "engine/core/Random.h"

void AvatarGallery::OnStart()
{
    Random::Seed(quint32(seed));
    for (int i = 0; i < count; ++i) {
        builder->CreateAvatar(RandomLook(i % 2 == 1).ToJson());
        const GameObject avatar = builder->avatar;
        if (!avatar)
            continue;
        avatar.SetParent(Object());
        const int row = i / columns;
        const int column = i % columns;
        // Rows further back stand a little to the side, so that nobody hides behind the one in front.
        const float x = (float(column) - float(columns - 1) / 2) * spacing + (row % 2 ? spacing / 2 : 0);
        avatar.SetLocalPosition({x, float(row) * rowRise, -float(row) * rowDepth});
        avatar.SetName(QString("Avatar%1").arg(i));
    }
}
