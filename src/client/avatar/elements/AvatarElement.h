#pragma once

#include "engine/scene/Component.h"

#include <QColor>

class AvatarBodySettings;
class SkinnedMesh;
struct WearableTemplate;

/// A wearable placed on an avatar. It sits on the wearable's object, whose children are its meshes: one for every
/// level of detail, or one per level. Placing it binds the meshes to the body's skeleton, takes the body's slot for
/// its type and hides the body parts it covers.
class AvatarElement : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum ELEMENTTYPE {
        HAIR = 700,
        BEARD = 100,
        TOP = 200,
        BOTTOM = 300,
        STOCKINGS = 400,
        SHOES = 500,
        ACCESORIES = 600,
        GLASSES = 800,
        LEFT_HAND = 900,
        RIGHT_HAND = 1000,
    };
    Q_ENUM(ELEMENTTYPE)

    int id = 0;
    ELEMENTTYPE elementType = HAIR;
    QImage sprite_Icon;
    std::vector<int> beardBlendshapes = DefaultBeardBlendshapes();
    std::vector<Ref<SkinnedMesh>> meshRenderers;
    bool disableHead = false;
    bool disableUpperArm = false;
    bool disableLowNeck = false;
    bool disableShoulder = false;
    bool disableTorso = false;
    bool disableHands = false;
    bool disableHips = false;
    bool disableLegs = false;
    bool disableAnkle = false;
    bool disableFeet = false;
    bool disableLowArm = false;
    bool hasDisabledMesh = false;
    bool hasSecondaryColor = false;
    bool removesOriginalItem = false;
    std::vector<QColor> colorList;
    std::vector<QColor> secondaryColorList;

    /// The wearable type of an element id; ids outside every range are hair.
    static ELEMENTTYPE SetElementType(int id);
    static std::vector<int> DefaultBeardBlendshapes();

    /// Makes a copy of a catalogue entry under the avatar's root, named as the entry and not yet placed.
    static Ref<AvatarElement> Create(const WearableTemplate& entry, GameObject avatarRoot);

    /// Places the element on the body it was created under. In the maker only the finest level shows.
    void AssignBodyVariables(bool isMaker);
    void SetBodyVariables() { AssignBodyVariables(false); }
    /// Shows and hides the body parts that this element's type touches, as its placement does, without placing it
    /// again.
    void CoverBody();
    /// Copies the head's weights of `blendShapes` onto the mesh of child `childIndex`.
    void UpdateBlenshapes(const std::vector<int>& blendShapes, int childIndex);
    Ref<AvatarBodySettings> Body() const { return bodySettings; }

private:
    void OnEnable() override { elementType = SetElementType(id); }

    GameObject rootBone;
    Ref<AvatarBodySettings> bodySettings;
};

/// The head part of a head value.
class AvatarElementHead {
public:
    enum ELEMENTTYPE_HEAD { FACE = 1000, BROW = 1100, EYE = 1200, NOSE = 1300, MOUTH = 1400 };

    static ELEMENTTYPE_HEAD SetElementType(int id);
};
