/*
 * Draws a random avatar description from one gender's catalogue. Head values are a part's base
 * plus a shape index, and wearables are catalogue ids with matching colours. Hair is drawn before
 * brows and beard, because both take over its colour. What is not worn stays an empty text, which
 * the builder skips.
 */
#include "client/avatar/builder/RandomLook.h"

#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "engine/core/Random.h"

namespace {

// Gives six digits without a leading mark, and black for an empty list. The callers rely on that
// length when they cut the first colour out of a pair.
QString Hex(const std::vector<QColor>& colours)
{
    return colours.empty() ? QString("000000") : AvatarSettings::ColorToHex(Random::Pick(colours));
}

/// An element id of the list, or empty; `without` is the chance of none when the list offers no entry of its own.
void Wear(QString& id, QString& colour, const std::vector<WearableTemplate>& list, float without)
{
    // The draw must reach `without` for the item to be worn: at 0.3 a draw of 0.25 leaves it out,
    // and at 0 nothing is left out but an empty list. Id and colour then both stay untouched.
    if (list.empty() || Random::Range(0.0f, 1.0f) < without)
        return;
    const WearableTemplate& entry = Random::Pick(list);
    id = QString::number(entry.id);
    colour = Hex(entry.art->colors);
    // Two colours are joined as "a0632d/d9b25f", the main one first.
    if (entry.art->secondaryColor)
        colour += '/' + Hex(entry.art->secondaryColors);
}

} // namespace

AvatarSettings RandomLook(bool female)
{
    const AvatarCustomizationElements& e =
        AvatarCustomizationElementsScriptableObject::Of(female ? AvatarCustomizationUIManager::FEMALE
                                                               : AvatarCustomizationUIManager::MALE)
            .elements;
    AvatarSettings s;
    s.gender = female ? "2" : "1";
    s.headShape = QString::number(1000 + Random::Pick(e.headShape));
    s.browShape = QString::number(1100 + Random::Pick(e.browShape));
    s.eyeShape = QString::number(1200 + Random::Pick(e.eyeShape));
    s.noseShape = QString::number(1300 + Random::Pick(e.noseShape));
    s.mouthShape = QString::number(1400 + Random::Pick(e.mouthShape));
    s.skinColor = Hex(e.skinColor);
    s.irisColor = Hex(e.irisColor);
    s.mouthColor = Hex(e.mouthColor);
    Wear(s.hair, s.hairColor, e.hairs, 0);
    // left(6) keeps the main hair colour and drops a second one after the slash. An empty hair
    // colour means no hair was drawn, and the brows get a colour of their own.
    s.browColor = s.hairColor.isEmpty() ? Hex(e.browColor) : s.hairColor.left(6);
    Wear(s.beard, s.beardColor, e.beards, 0.3f);
    if (!s.beard.isEmpty() && !s.hairColor.isEmpty())
        s.beardColor = s.hairColor.left(6);
    Wear(s.top, s.topColor, e.tops, 0);
    Wear(s.bottom, s.bottomColor, e.bottoms, 0);
    Wear(s.stocking, s.stockingColor, e.stockings, 0.3f);
    Wear(s.shoe, s.shoeColor, e.shoes, 0);
    Wear(s.accesory, s.accessoryColor, e.accesories, 0.3f);
    Wear(s.glasses, s.glassesColor, e.glasses, 0.3f);
    s.avatarLOD = "";
    // An empty id makes LoadAvatar::Create assemble this look instead of searching for a template.
    s.uniqueid = "";
    return s;
}
