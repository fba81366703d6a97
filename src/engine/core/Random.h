#pragma once

#include <QString>

#include <iterator>

/// The program's one source of random numbers. Not for secrets.
namespace Random {

/// A whole number from `low` up to but excluding `high`; `low` when the range is empty.
int Range(int low, int high);

/// A number from `low` to `high`.
float Range(float low, float high);

/// One element of a list that is not empty.
template <class List>
const auto& Pick(const List& list)
{
    return list[Range(0, static_cast<int>(std::size(list)))];
}

/// A fresh GUID in lower-case 8-4-4-4-12 form.
QString Guid();

/// Makes the numbers that follow repeatable.
void Seed(quint32 seed);

} // namespace Random
