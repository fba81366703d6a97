#pragma once

#include <QString>

/// The world that the user chose on this device, kept between runs. The start scene's backend client enters it
/// instead of the environment's world.
namespace WorldChoice {

inline constexpr auto kPreference = "currentworldname";
inline constexpr auto kDefaultWorld = "live";
/// The world of the event shortcut.
inline constexpr auto kEventWorld = "wexa";

/// Empty when the user chose none.
QString Stored();
/// The chosen world, or `fallback` when none was chosen.
QString StoredOr(const QString& fallback);
/// Stored exactly as given, and taken up when the start scene loads.
void ChooseAndRestart(const QString& world);

} // namespace WorldChoice
