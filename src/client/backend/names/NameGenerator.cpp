#include "client/backend/names/NameGenerator.h"

#include "client/backend/names/NameTables.h"
#include "engine/core/Random.h"

#include <QLocale>

namespace {

QString PickFrom(std::span<const char* const> list)
{
    return QString::fromUtf8(Random::Pick(list));
}

QString FantasySurname()
{
    const QString prefix = PickFrom(NameTables::fantasyPrefixes);
    return prefix + PickFrom(NameTables::fantasySuffixes);
}

QString SyllableName()
{
    using namespace NameTables;
    const QString onset = PickFrom(onsets);
    const QString firstVowel = PickFrom(firstVowels);
    QString middle = PickFrom(middles);
    QString secondVowel = PickFrom(secondVowels);
    const QString coda = PickFrom(codas);
    while (middle == onset || middle == coda)
        middle = PickFrom(middles);
    if (middle.isEmpty())
        secondVowel = QString::fromUtf8(secondVowels[0]);
    else
        while (secondVowel.isEmpty())
            secondVowel = PickFrom(secondVowels);
    return onset + firstVowel + middle + secondVowel + coda;
}

} // namespace

QString NameGenerator::GiveAName(int type, bool lastName)
{
    using namespace NameTables;
    switch (type) {
    case 1: return lastName ? PickFrom(surnames) : PickFrom(femaleA);
    case 2: return lastName ? PickFrom(surnames) : PickFrom(femaleB);
    case 3: return lastName ? PickFrom(surnames) : PickFrom(maleA);
    case 4: return lastName ? PickFrom(surnames) : PickFrom(maleB);
    case 5: return lastName ? FantasySurname() : PickFrom(fantasyFemale);
    case 6: return lastName ? FantasySurname() : PickFrom(fantasyMale);
    case 7: return SyllableName();
    default: return type < 1 ? "No Name" : "Base will be updated";
    }
}

QString NameGenerator::Uppercase(const QString& u)
{
    if (u.isEmpty())
        return {};
    return QLocale().toUpper(u.left(1)) + u.mid(1);
}
