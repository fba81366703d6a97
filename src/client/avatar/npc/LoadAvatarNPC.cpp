/*
 * Draws a random look from the catalogue of the character's gender into the inherited record, then
 * builds the avatar from that record. The gender has to be set before SetAvatarSettings, and that
 * has to run before CreateAvatar, which passes on whatever the record holds.
 */
#include "client/avatar/npc/LoadAvatarNPC.h"

#include "client/avatar/elements/AvatarCustomizationElements.h"
#include "engine/core/Random.h"

namespace {

QString Hex(const QColor& colour)
{
    return AvatarSettings::ColorToHex(colour);
}

/// A random entry of `list`: its id, and a colour (a pair where the entry has second colours and `pairs` is set).
void Pick(const std::vector<WearableTemplate>& list, QString& id, QString& colour, bool pairs)
{
    // An empty list leaves both outputs as they were.
    if (list.empty())
        return;
    const WearableTemplate& entry = Random::Pick(list);
    id = QString::number(entry.id);
    const AvatarArt::Wearable& art = *entry.art;
    if (art.colors.empty())
        return;
    const std::size_t c = std::size_t(Random::Range(0, int(art.colors.size())));
    colour = Hex(art.colors[c]);
    // The second colour shares the index of the first, and its list may be shorter. A pair reads
    // like "FF8800/102030", the form AvatarSettings::WearableColors splits.
    if (pairs && c < art.secondaryColors.size())
        colour += "/" + Hex(art.secondaryColors[c]);
}

QString HexOf(const std::vector<QColor>& list)
{
    return list.empty() ? QString() : Hex(Random::Pick(list));
}

} // namespace

AvatarCreatedEvent& LoadAvatarNPC::onAvatarCreated()
{
    static AvatarCreatedEvent event;
    return event;
}

void LoadAvatarNPC::SetAvatarSettings()
{
    const bool female = npcGender == AvatarCustomizationUIManager::FEMALE;
    const AvatarCustomizationElements& e = (female ? femaleCustomizationElements : maleCustomizationElements)->elements;
    AvatarSettings& s = avatarSettings;
    s.gender = QString::number(female ? int(AvatarCustomizationUIManager::FEMALE) : int(npcGender));
    // An unset gender was written as 0 just above; it becomes 1 here, to match the male catalogue
    // already chosen.
    if (!female && npcGender != AvatarCustomizationUIManager::MALE)
        s.gender = QString::number(int(AvatarCustomizationUIManager::MALE));
    const auto head = [](const std::vector<int>& list, int part) {
        // The stored id is the part's base plus the list entry: entry 3 of eyeShape gives "1203".
        return list.empty() ? QString() : QString::number(part + Random::Pick(list));
    };
    s.headShape = head(e.headShape, 1000);
    s.browShape = head(e.browShape, 1100);
    s.eyeShape = head(e.eyeShape, 1200);
    s.noseShape = head(e.noseShape, 1300);
    s.mouthShape = head(e.mouthShape, 1400);
    Pick(e.hairs, s.hair, s.hairColor, true);
    Pick(e.beards, s.beard, s.beardColor, false);
    Pick(e.tops, s.top, s.topColor, true);
    Pick(e.bottoms, s.bottom, s.bottomColor, true);
    Pick(e.stockings, s.stocking, s.stockingColor, false);
    Pick(e.shoes, s.shoe, s.shoeColor, true);
    Pick(e.accesories, s.accesory, s.accessoryColor, false);
    Pick(e.glasses, s.glasses, s.glassesColor, false);
    s.skinColor = HexOf(e.skinColor);
    s.browColor = HexOf(e.browColor);
    s.irisColor = HexOf(e.irisColor);
    s.mouthColor = HexOf(e.mouthColor);
}

void LoadAvatarNPC::CreateAvatar()
{
    LoadAvatar::CreateAvatar(avatarSettings.ToJson());
}
