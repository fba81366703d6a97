#pragma once

#include <QRectF>

#include <vector>

/// Keeps the name plates of a crowd readable. Plates are laid out nearest first on the screen: a plate that a nearer
/// one covers rises just clear of it, by at most `kMostLifts` plate heights; one that still cannot be read there
/// stays where it is, but shrinks and fades behind the nearer names.
namespace NamePlateCrowd {

/// A plate as the screen shows it: pixels with y up, and its distance in front of the camera.
struct Plate {
    QRectF rect;
    float depth = 0;
    /// A plate that never moves (the viewer's own) but that others keep clear of.
    bool fixed = false;
};

struct Placement {
    /// How far the plate rises, in pixels.
    double lift = 0;
    /// Covered by nearer plates even after rising.
    bool buried = false;
};

constexpr double kMostLifts = 2.5;
/// The gap kept between a lifted plate and the one below it, in pixels.
constexpr double kGap = 2;

std::vector<Placement> Arrange(const std::vector<Plate>& plates);

} // namespace NamePlateCrowd
