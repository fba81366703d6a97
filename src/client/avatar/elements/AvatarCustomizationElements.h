#pragma once

#include "client/avatar/art/AvatarArt.h"
#include "client/avatar/maker/AvatarCustomizationUIManager.h"

#include <QColor>
#include <QImage>

#include <functional>
#include <memory>

/// A picture made the first time someone looks at it.
class LazyPicture {
public:
    LazyPicture() = default;
    explicit LazyPicture(std::function<QImage()> make) : make(std::move(make)) { }
    QImage Get() const;

private:
    std::function<QImage()> make;
    mutable QImage made;
};

/// One entry of a catalogue's wearable list: what the builder copies onto a body.
struct WearableTemplate {
    /// The type's hundred plus the entry's position in its list.
    int id = 0;
    QString name;
    std::shared_ptr<const AvatarArt::Wearable> art;
    LazyPicture sprite_Icon;
};

/// The elements one gender offers: head shapes with their colours and icons, and the wearables of every type.
struct AvatarCustomizationElements {
    std::vector<int> headShape;
    std::vector<QColor> skinColor;
    std::vector<LazyPicture> headIcons;
    std::vector<int> browShape;
    std::vector<QColor> browColor;
    std::vector<LazyPicture> browIcons;
    std::vector<int> eyeShape;
    std::vector<QColor> irisColor;
    std::vector<LazyPicture> eyeIcons;
    std::vector<int> noseShape;
    std::vector<LazyPicture> noseIcons;
    std::vector<int> mouthShape;
    std::vector<QColor> mouthColor;
    std::vector<LazyPicture> mouthIcons;
    std::vector<WearableTemplate> hairs;
    std::vector<WearableTemplate> beards;
    std::vector<WearableTemplate> tops;
    std::vector<WearableTemplate> bottoms;
    std::vector<WearableTemplate> stockings;
    std::vector<WearableTemplate> shoes;
    std::vector<WearableTemplate> accesories;
    std::vector<WearableTemplate> glasses;
    std::vector<WearableTemplate> leftHand;
    std::vector<WearableTemplate> rightHand;

    /// The list of a wearable type, by its hundred; hair for any other value.
    const std::vector<WearableTemplate>& ListOf(int typeHundred) const;
    /// The entry of an element id; null when the id names nothing in this catalogue.
    const WearableTemplate* Find(int id) const;
};

/// The catalogue of each gender, made once and never changed.
struct AvatarCustomizationElementsScriptableObject {
    AvatarCustomizationElements elements;

    static const AvatarCustomizationElementsScriptableObject& Male();
    static const AvatarCustomizationElementsScriptableObject& Female();
    static const AvatarCustomizationElementsScriptableObject& Of(AvatarCustomizationUIManager::GENDER gender);
};

/// The premade avatars: each a complete description of its own, which its template wears.
struct UniqueAvatarList {
    /// The templates' names, by "uniqueid".
    std::vector<QString> uniqueAvatars;

    static const UniqueAvatarList& Shared();
};
