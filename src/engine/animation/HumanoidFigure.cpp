/*
 * Builds a person from generated parts when its node is created: the skeleton first, then three
 * skinned bodies bound to it, a painted billboard, the animator and the level-of-detail group. The
 * bodies are also kept in a list, which is how a caller finds one by its level. Colours and
 * thresholds are read during that build, so code here does not carry a later change over to the
 * meshes or the picture.
 */
#include "engine/animation/HumanoidFigure.h"

#include "engine/animation/Animator.h"
#include "engine/render/Billboard.h"
#include "engine/render/LodGroup.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMesh.h"
#include "engine/scene/Scenes.h"

#include <QPainter>
#include <QPainterPath>

Ref<SkinnedMesh> HumanoidFigure::Body(int level) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. Until the build
    // has run the list is empty and any level gives an empty reference.
    return level >= 0 && std::size_t(level) < levels.size() ? levels[std::size_t(level)].Get<SkinnedMesh>()
                                                            : Ref<SkinnedMesh>();
}

void HumanoidFigure::OnCreate()
{
    const Humanoid::Body body = female ? Humanoid::Body::Female : Humanoid::Body::Male;
    armature = Humanoid::BuildSkeleton(Object(), body);
    // The position is the material slot, skin 0 to hair 4, so the order must match the slots of
    // the body meshes.
    const QColor colours[] = {skinColor, topColor, bottomColor, shoesColor, hairColor};

    std::vector<LodGroup::Level> lod;
    const float thresholds[] = {detail1Below, detail2Below, billboardBelow, cullBelow};
    for (int level = 0; level < 3; ++level) {
        const GameObject model = Instantiate("HumanoidBodyModel", Object());
        model.SetName(QString("Body_LOD%1").arg(level));
        const Mesh mesh(model);
        for (int slot = 0; slot < int(std::size(colours)); ++slot)
            mesh.SetColor("_MainColor", colours[slot], slot);
        const Ref<SkinnedMesh> skinned = model.Get<SkinnedMesh>();
        skinned->rootBone = armature;
        skinned->SetData(Humanoid::BodyMesh(body, level));
        levels.push_back(model);
        lod.push_back({thresholds[level], {model}});
    }

    billboard = Instantiate("FigureBillboard", Object());
    billboard.SetName("Billboard");
    const Ref<Billboard> quad = billboard.Get<Billboard>();
    // A head resting at 1.5 gives a quad 1.75 high and 0.7 wide, the same 0.4 ratio as the 80 by
    // 200 picture.
    quad->height = Humanoid::RestPosition(body, "Head").y() + 0.25f;
    quad->width = quad->height * 0.4f;
    billboard.SetLocalPosition({0, quad->height / 2, 0});
    quad->SetPicture(Picture());
    lod.push_back({thresholds[3], {billboard}});

    animator = Object().GetOrAdd<Animator>();
    animator->SetController(Humanoid::Controller());

    lodGroup = Object().GetOrAdd<LodGroup>();
    lodGroup->SetLevels(std::move(lod));
}

QImage HumanoidFigure::Picture() const
{
    // A flat front view in the figure's colours, drawn to the billboard's proportions.
    const QSize size(80, 200);
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const auto shape = [&](const QColor& colour, const QRectF& rect, qreal radius) {
        painter.setBrush(colour);
        painter.drawRoundedRect(rect, radius, radius);
    };
    shape(shoesColor, {20, 186, 18, 12}, 5);
    shape(shoesColor, {42, 186, 18, 12}, 5);
    shape(bottomColor, {22, 100, 16, 90}, 7);
    shape(bottomColor, {42, 100, 16, 90}, 7);
    shape(bottomColor, {21, 92, 38, 22}, 8);
    shape(skinColor, {8, 52, 10, 62}, 5);
    shape(skinColor, {62, 52, 10, 62}, 5);
    shape(topColor, {7, 44, 13, 36}, 6);
    shape(topColor, {60, 44, 13, 36}, 6);
    shape(topColor, {18, 40, 44, 60}, 12);
    shape(skinColor, {35, 32, 10, 12}, 4);
    // Later shapes cover earlier ones. This longer hair reaches down to 52, past the face's end at
    // 37, so it stays visible over the shoulders.
    if (female)
        shape(hairColor, {24, 8, 32, 44}, 12);
    shape(hairColor, {25, 4, 30, 30}, 14);
    shape(skinColor, {27, 9, 26, 28}, 13);
    painter.end();
    return picture;
}
