/*
 * Keeps achievement records in a plain list and changes or reads them by id, by position or by
 * displayed name. Position methods go through At, and the single-record name reads through Named,
 * so a miss is handled in one place, while name-based changes walk the list and touch every match.
 * SetProgress, Unlock and Lock keep the count and the unlocked flag in step. ApplyEntries writes
 * both straight from stored data, then unlocks a record that has reached its total.
 */
#include "client/world/achievements/Achievement.h"

#include "client/startup/language/LanguageSelectorObject.h"

#include <algorithm>

// The language is resolved at each call, so a look-up by name matches only names in the language
// in use at that moment.
QString Achievement::GetName() const
{
    return Localized(nameTR, nameEN);
}

QString Achievement::GetDescription() const
{
    return Localized(descriptionTR, descriptionEN);
}

// With a total of 100, amounts of 100 and 130 both end at 100 and unlocked, while 99 is stored as
// it is. A point added to a finished record therefore leaves it at its total.
void Achievement::SetProgress(int amount)
{
    progress = amount;
    if (progress >= total)
        Unlock();
}

void Achievement::Unlock()
{
    unlocked = true;
    progress = total;
}

// The count goes back to 0 with the flag; left at the total, the next added point would unlock the
// record again.
void Achievement::Lock()
{
    unlocked = false;
    progress = 0;
}

// By id

Achievement* Achievements::GetAchievement(int id)
{
    // The answer points into the vector, so it holds only until a record is added or removed or
    // the list is replaced.
    const auto at = std::find_if(achievements.begin(), achievements.end(), [&](const auto& a) { return a.id == id; });
    return at == achievements.end() ? nullptr : &*at;
}

const Achievement* Achievements::GetAchievement(int id) const
{
    return const_cast<Achievements*>(this)->GetAchievement(id);
}

// The whole record is overwritten, its id included, so the new record must carry the same id to be
// found by it again.
void Achievements::SetAchievement(int id, const Achievement& achievement)
{
    for (Achievement& record : achievements)
        if (record.id == id)
            record = achievement;
}

// By position

const Achievement* Achievements::At(int index) const
{
    // In a list of four, positions 0 to 3 give a record; -1 and 4 give null.
    return index >= 0 && index < int(achievements.size()) ? &achievements[size_t(index)] : nullptr;
}

Achievement* Achievements::GetAchievementByListOrder(int index)
{
    // The cast only drops the const that At adds, since this method already has a list it may
    // change.
    return const_cast<Achievement*>(At(index));
}

// Records behind the removed one move up: after removing position 1, the former position 2 is
// position 1.
void Achievements::RemoveAchievement(int index)
{
    if (At(index))
        achievements.erase(achievements.begin() + index);
}

void Achievements::UnlockAchievement(int index)
{
    if (Achievement* record = GetAchievementByListOrder(index))
        record->Unlock();
}

void Achievements::LockAchievement(int index)
{
    if (Achievement* record = GetAchievementByListOrder(index))
        record->Lock();
}

void Achievements::SetAchievementProgress(int index, int amount)
{
    if (Achievement* record = GetAchievementByListOrder(index))
        record->SetProgress(amount);
}

void Achievements::AddAchievementProgress(int index, int amount)
{
    if (Achievement* record = GetAchievementByListOrder(index))
        record->AddProgress(amount);
}

int Achievements::GetAchievementProgress(int index) const
{
    return At(index) ? At(index)->progress : -1;
}

int Achievements::GetAchievementTotal(int index) const
{
    return At(index) ? At(index)->total : -1;
}

bool Achievements::IsAchievementUnlocked(int index) const
{
    return At(index) && At(index)->unlocked;
}

QString Achievements::GetAchievementName(int index) const
{
    return At(index) ? At(index)->GetName() : QString("");
}

QString Achievements::GetAchievementDescription(int index) const
{
    return At(index) ? At(index)->GetDescription() : QString("");
}

// By name

const Achievement* Achievements::Named(const QString& name) const
{
    const auto at =
        std::find_if(achievements.begin(), achievements.end(), [&](const auto& a) { return a.GetName() == name; });
    return at == achievements.end() ? nullptr : &*at;
}

Achievement* Achievements::GetAchievement(const QString& name)
{
    return const_cast<Achievement*>(Named(name));
}

void Achievements::RemoveAchievement(const QString& name)
{
    // Unlike removal by position, this takes out every record that shows the name.
    std::erase_if(achievements, [&](const Achievement& a) { return a.GetName() == name; });
}

void Achievements::UnlockAchievement(const QString& name)
{
    for (Achievement& record : achievements)
        if (record.GetName() == name)
            record.Unlock();
}

void Achievements::LockAchievement(const QString& name)
{
    for (Achievement& record : achievements)
        if (record.GetName() == name)
            record.Lock();
}

void Achievements::SetAchievementProgress(const QString& name, int amount)
{
    for (Achievement& record : achievements)
        if (record.GetName() == name)
            record.SetProgress(amount);
}

void Achievements::AddAchievementProgress(const QString& name, int amount)
{
    for (Achievement& record : achievements)
        if (record.GetName() == name)
            record.AddProgress(amount);
}

int Achievements::GetAchievementProgress(const QString& name) const
{
    return Named(name) ? Named(name)->progress : -1;
}

int Achievements::GetAchievementTotal(const QString& name) const
{
    return Named(name) ? Named(name)->total : -1;
}

bool Achievements::IsAchievementUnlocked(const QString& name) const
{
    return Named(name) && Named(name)->unlocked;
}

int Achievements::GetAchievementID(const QString& name) const
{
    const Achievement* record = Named(name);
    // Vector elements lie side by side, so the pointer difference is the position. The record with
    // id 1 at the front of the catalogue gives 0, not 1.
    return record ? int(record - achievements.data()) : -1;
}

int Achievements::GetAchievementIDFromDescription(const QString& description) const
{
    for (size_t i = 0; i < achievements.size(); ++i)
        if (achievements[i].GetDescription() == description)
            return int(i);
    return -1;
}

void Achievements::ResetAchievements()
{
    for (Achievement& record : achievements)
        record.Lock();
}

// The backend's form

Json Achievements::Entries() const
{
    // Starting from an array makes an empty list come out as an empty array rather than null.
    Json entries = Json::array();
    for (const Achievement& record : achievements) {
        Json entry = Json::object();
        entry["achievementID"] = record.id;
        entry["progress"] = record.progress;
        entry["unLockState"] = record.unlocked;
        entries.push_back(entry);
    }
    return entries;
}

namespace {

/// A number that may come as a JSON number or as its decimal text; none otherwise.
std::optional<int> Whole(const Json& value)
{
    if (value.is_number_integer())
        return value.get<int>();
    bool ok = false;
    // "12" gives 12; an empty text or "abc" fails to parse and gives none.
    const int number = TextOf(value).toInt(&ok);
    return ok ? std::optional<int>(number) : std::nullopt;
}

} // namespace

void Achievements::ApplyEntries(const Json& entries)
{
    if (!entries.is_array())
        return;
    for (const Json& entry : entries) {
        if (!entry.is_object())
            continue;
        const std::optional<int> id = Whole(entry.value("achievementID", Json()));
        const std::optional<int> progress = Whole(entry.value("progress", Json()));
        // Without a usable id, a matching record and a usable progress, the entry is skipped
        // whole, so a record is never half updated.
        Achievement* record = id ? GetAchievement(*id) : nullptr;
        if (!record || !progress)
            continue;
        // Only a plain "False" means locked.
        const Json state = entry.value("unLockState", Json());
        const bool locked = state.is_boolean() ? !state.get<bool>() : TextOf(state) == "False";
        record->unlocked = !locked;
        record->progress = *progress;
        // A stored progress of 120 on a total of 100 ends at 100 and unlocked, even if the entry
        // says locked. An entry marked unlocked with progress 40 keeps the 40.
        if (*progress >= record->total)
            record->Unlock();
    }
}

// The catalogue

Achievements AchievementCatalogue()
{
    using A = Achievement;
    Achievements catalogue;
    // The values follow the field order of Achievement, English before Turkish, then progress,
    // total and unlocked. A total of 1 lets a single point unlock the record.
    catalogue.achievements = {
        {1, A::DISTANCE, "Explorer", "Kaşif", "Walk 100 metres through the venues.", "Mekanlarda 100 metre yürü.",
         "icon:directions_walk", 0, 100, false},
        {2, A::TIME, "Regular", "Müdavim", "Spend 30 minutes at the event.", "Etkinlikte 30 dakika geçir.",
         "icon:schedule", 0, 30, false},
        {3, A::LOCATION, "On the dance floor", "Dans pistinde", "Step onto the foyer's dance floor.",
         "Fuayedeki dans pistine çık.", "icon:nightlife", 0, 1, false},
        {4, A::LOCATION, "On stage", "Sahnede", "Step up onto the conference hall's stage.",
         "Konferans salonunun sahnesine çık.", "icon:co_present", 0, 1, false},
    };
    return catalogue;
}
