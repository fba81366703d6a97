/*
 * Builds an avatar's body parts, head and wearables as skinned meshes from capsules, ellipsoids
 * and rings placed at the rig's joints. BodyPart and Wearables are the entry points; both keep
 * what they build in static maps, so a later request for the same key returns the same mesh data.
 * Garments call the same shape functions as the body with an extra margin, which puts them just
 * outside the skin they cover. Positions on the head derive from SkullCentre, and the order of
 * HeadShapeList must match the numbers in ShapeIndexes.
 */
#include "client/avatar/art/AvatarArt.h"

#include "client/avatar/art/MeshBuilder.h"

#include <QtMath>

namespace AvatarArt {

namespace {

using Body = Humanoid::Body;

// Mesh resolution for one level of detail: sides goes to the larger shapes, caps to the capsules'
// ends, small to little shapes or as an ellipsoid's second count.
struct Detail {
    int sides;
    int caps;
    int small;
};

Detail DetailOf(int detail)
{
    // Level 0 is the finest. Out-of-range levels are clamped, so -1 gives {12, 2, 6} and 5 gives
    // {6, 1, 4}.
    static constexpr Detail kDetails[] = {{12, 2, 6}, {8, 1, 5}, {6, 1, 4}};
    return kDetails[std::clamp(detail, 0, 2)];
}

/// The figure's measures, read off the rig so that both bodies share one set of shapes.
struct Measures {
    float torsoTop;
    float torsoBottom;
    // Thickness factor for shoulders, arms, hands and, at half strength, the top of the thighs.
    float limb;
    bool female;
};

Measures MeasuresOf(Body body)
{
    // The left joints lie at negative x, so the absolute value gives a width. A shoulder joint at
    // x = -0.17 gives a torsoTop of 0.155.
    const float shoulder = std::abs(Humanoid::RestPosition(body, "LeftUpperArm").x());
    const float hip = std::abs(Humanoid::RestPosition(body, "LeftUpperLeg").x());
    const bool female = body == Body::Female;
    return {shoulder - 0.015f, hip + 0.05f, female ? 0.85f : 1.0f, female};
}

QVector2D Round(float radius)
{
    return {radius, radius};
}

const QString kSides[] = {"Left", "Right"};

// Head features, whose shapes move them.
enum Feature { None, Skull, Brow, Eye, Nose, Mouth, BeardHair };

// Hair, beards, glasses and facial features are placed from this point, so changing the offset
// moves them together with the skull.
QVector3D SkullCentre(const MeshBuilder& b)
{
    return b.At("Head") + QVector3D(0, 0.1f, 0.005f);
}

// FaceShape divides by 0.12, the height radius here, and the ears, hair and glasses have offsets
// that fit these radii, so a change has to be carried over.
constexpr QVector3D kSkullRadii{0.095f, 0.12f, 0.105f};

/// The depth of the skull's front surface at a point of its face.
float SurfaceZ(float x, float y)
{
    // Solves the ellipsoid equation for z: at x = 0.035, y = 0.016 inside is about 0.846, so the
    // depth is 0.105 * 0.92 = 0.097.
    const float inside =
        1 - (x / kSkullRadii.x()) * (x / kSkullRadii.x()) - (y / kSkullRadii.y()) * (y / kSkullRadii.y());
    // Beyond the skull's outline inside is negative; clamping it gives depth 0 instead of the NaN
    // of a negative root.
    return kSkullRadii.z() * std::sqrt(std::max(inside, 0.0f));
}

// ----- The body's parts, any of which a garment may repeat a little larger ------------------------------------------

void TorsoShape(MeshBuilder& b, int slot, float e, float down, const Detail& d)
{
    // The margin e widens the radii and down lowers the bottom end only, so a garment can hang
    // below the body's torso without changing the height of its neckline.
    const Measures m = MeasuresOf(b.body);
    b.Capsule(slot, {0, b.At("Spine").y() - 0.04f - down, 0}, {0, b.At("Neck").y() - 0.09f, 0},
              {m.torsoBottom * 0.95f + e, 0.11f + e}, {m.torsoTop + e, 0.115f + e}, d.sides + 2, d.caps, b.Trunk());
    if (m.female) {
        for (const float x : {-0.065f, 0.065f})
            b.Ellipsoid(slot, {x, b.At("Chest").y() + 0.035f, 0.066f},
                        QVector3D(0.058f, 0.052f, 0.045f) + QVector3D(e, e, e), b.On("Chest"), d.sides, d.small);
    }
}

// The limb factor is applied before the margin is added, so cloth keeps the same clearance on both
// bodies: with e = 0.012, 0.058 becomes 0.070 and the female 0.0493 becomes 0.0613.
void ShoulderShape(MeshBuilder& b, int slot, float e, const Detail& d)
{
    const Measures m = MeasuresOf(b.body);
    for (const QString& side : kSides)
        b.Ellipsoid(slot, b.At(side + "UpperArm") + QVector3D(0, -0.01f, 0), QVector3D(1, 1, 1) * (0.058f * m.limb + e),
                    b.Limb("Chest", side + "Shoulder", side + "UpperArm"), d.sides, d.small);
}

// The upper end lies 0.03 above the Head joint while the skull's lowest point is 0.02 below it, so
// that end is hidden inside the head and a cap count of 0 is enough.
void NeckShape(MeshBuilder& b, int slot, float e, const Detail& d)
{
    b.Capsule(slot, b.At("Neck") - QVector3D(0, 0.05f, 0), b.At("Head") + QVector3D(0, 0.03f, 0), Round(0.045f + e),
              Round(0.043f + e), d.sides, 0, b.Limb("Chest", "Neck", "Head"));
}

/// From the shoulder down to `reach` of the upper arm (1 is the elbow).
void UpperArmShape(MeshBuilder& b, int slot, float e, float reach, const Detail& d)
{
    const float w = MeasuresOf(b.body).limb;
    for (const QString& side : kSides) {
        const QVector3D a = b.At(side + "UpperArm");
        const QVector3D end = a + (b.At(side + "LowerArm") - a) * reach;
        // The taper depends on reach, so a sleeve follows the arm under it: before scaling, reach
        // 0.55 ends at 0.052 - 0.0055 = 0.0465 and reach 1 at 0.042, the radius with which
        // LowArmShape begins.
        b.Capsule(slot, a, end, Round(0.052f * w + e), Round((0.052f - 0.01f * reach) * w + e), d.sides, d.caps,
                  b.Limb(side + "Shoulder", side + "UpperArm", side + "LowerArm"));
    }
}

void LowArmShape(MeshBuilder& b, int slot, float e, const Detail& d)
{
    const float w = MeasuresOf(b.body).limb;
    for (const QString& side : kSides)
        b.Capsule(slot, b.At(side + "LowerArm"), b.At(side + "Hand") + QVector3D(0, 0.02f, 0), Round(0.042f * w + e),
                  Round(0.033f * w + e), d.sides, d.caps, b.Limb(side + "UpperArm", side + "LowerArm", side + "Hand"));
}

void HandShape(MeshBuilder& b, int slot, const Detail& d)
{
    const float w = MeasuresOf(b.body).limb;
    for (const QString& side : kSides) {
        const float sign = side == "Left" ? -1.0f : 1.0f;
        const QVector3D hand = b.At(side + "Hand");
        b.Ellipsoid(slot, hand + QVector3D(0, -0.06f, 0.005f), QVector3D(0.028f, 0.065f, 0.045f) * w,
                    b.On(side + "Hand"), d.sides, d.small);
        b.Capsule(slot, hand + QVector3D(0, -0.03f, 0.03f), hand + QVector3D(sign * 0.005f, -0.07f, 0.05f) * w,
                  Round(0.011f), Round(0.009f), d.small, 1, b.On(side + "Hand"));
    }
}

void HipsShape(MeshBuilder& b, int slot, float e, const Detail& d)
{
    const int hips = b.Joint("Hips");
    const int spine = b.Joint("Spine");
    const float hipsY = b.At("Hips").y();
    const float spineY = b.At("Spine").y();
    b.Capsule(slot, b.At("LeftUpperLeg") + QVector3D(0, 0.03f, 0), b.At("RightUpperLeg") + QVector3D(0, 0.03f, 0),
              Round(0.11f + e), Round(0.11f + e), d.sides, d.caps, [=](float, QVector3D p) {
                  // t runs from 0 at 0.1 below the Hips joint to 1 at the Spine joint. With the
                  // spine 0.1 above the hips, a vertex level with the Hips joint gets t = 0.5 and
                  // the weights 0.85 and 0.15. The spine's share stops at 0.3, and the two weights
                  // sum to 1.
                  const float t = std::clamp((p.y() - (hipsY - 0.1f)) / (spineY - hipsY + 0.1f), 0.0f, 1.0f);
                  return MeshBuilder::Weights{{hips, spine, 0, 0}, {1 - t * 0.3f, t * 0.3f, 0, 0}};
              });
}

/// Thighs down to `reach` (1 is the knee), then with `shins` the lower legs to above the ankle.
void LegShape(MeshBuilder& b, int slot, float e, float reach, bool shins, const Detail& d)
{
    const float w = MeasuresOf(b.body).limb;
    for (const QString& side : kSides) {
        const QVector3D a = b.At(side + "UpperLeg");
        const QVector3D knee = b.At(side + "LowerLeg");
        // Only half of the limb factor's effect reaches the thigh: 0.85 gives 0.925, a top radius
        // of 0.0786. The lower radius depends on reach, 0.07 at 0.6 and 0.06 at the knee, before
        // the margin.
        b.Capsule(slot, a, a + (knee - a) * reach, Round(0.085f * (0.5f + 0.5f * w) + e),
                  Round(0.085f - 0.025f * reach + e), d.sides, d.caps,
                  b.Limb("Hips", side + "UpperLeg", side + "LowerLeg"));
        // The shin stops 0.06 above the Foot joint. The body's ankle part covers the gap and, with
        // its top at 0.08, overlaps the shin by 0.02.
        if (shins)
            b.Capsule(slot, knee, b.At(side + "Foot") + QVector3D(0, 0.06f, 0), Round(0.058f + e), Round(0.045f + e),
                      d.sides, d.caps, b.Limb(side + "UpperLeg", side + "LowerLeg", side + "Foot"));
    }
}

void AnkleShape(MeshBuilder& b, int slot, float e, float top, const Detail& d)
{
    for (const QString& side : kSides)
        b.Capsule(slot, b.At(side + "Foot") - QVector3D(0, 0.01f, 0), b.At(side + "Foot") + QVector3D(0, top, 0),
                  Round(0.045f + e), Round(0.046f + e), d.sides, 0, b.Limb(side + "LowerLeg", side + "Foot", ""));
}

void FootShape(MeshBuilder& b, int slot, float e, const Detail& d)
{
    for (const QString& side : kSides)
        b.Capsule(slot, b.At(side + "Foot") + QVector3D(0, -0.02f, -0.03f),
                  b.At(side + "Toes") + QVector3D(0, 0.005f, 0), QVector2D(0.04f + e, 0.048f + e),
                  QVector2D(0.032f + e, 0.045f + e), d.sides, d.caps, b.On(side + "Foot"));
}

// ----- The head and its shapes --------------------------------------------------------------------------------------

/// A feature sitting on the face at (x, y) of the skull, pushed out of its surface by `lift`.
QVector3D OnFace(const MeshBuilder& b, float x, float y, float lift)
{
    return SkullCentre(b) + QVector3D(x, y, SurfaceZ(x, y) + lift);
}

void HeadShape(MeshBuilder& b, int detail)
{
    const Detail d = DetailOf(detail);
    const QVector3D skull = SkullCentre(b);
    const auto head = b.On("Head");
    const int sides = d.sides + 6;
    // BeginFeature comes before the shapes it applies to: its tag and centre are what the
    // functions of HeadShapeList see as the feature and the relative position. The ears below
    // still belong to Skull.
    b.BeginFeature(Skull, skull);
    b.Ellipsoid(HeadSkin, skull, kSkullRadii, head, sides, sides / 2 + 1);
    for (const float x : {-0.093f, 0.093f})
        b.Ellipsoid(HeadSkin, skull + QVector3D(x, 0.0f, 0.0f), {0.012f, 0.026f, 0.017f}, head, d.small, 4);
    if (detail < 2) {
        const QVector3D nose = OnFace(b, 0, -0.008f, -0.006f);
        b.BeginFeature(Nose, nose);
        b.Ellipsoid(HeadSkin, nose, {0.015f, 0.024f, 0.022f}, head, d.small + 1, 5);
    }
    for (const float x : {-0.035f, 0.035f}) {
        const QVector3D eye = OnFace(b, x, 0.016f, -0.004f);
        b.BeginFeature(Eye, eye);
        if (detail < 2) {
            // Eyeball, iris and pupil are stacked by lift plus depth radius: they end about 0.006,
            // 0.0075 and 0.0082 outside the skull. Each has to end in front of the one before it,
            // or it disappears inside it.
            b.Ellipsoid(HeadEyes, eye, {0.017f, 0.0125f, 0.01f}, head, d.small + 2, 5);
            b.Ellipsoid(HeadIris, OnFace(b, x, 0.015f, 0.0035f), {0.009f, 0.009f, 0.004f}, head, d.small + 1, 4);
            b.Ellipsoid(HeadPupil, OnFace(b, x, 0.015f, 0.0062f), {0.0042f, 0.0042f, 0.002f}, head, d.small, 3);
        } else {
            b.Ellipsoid(HeadPupil, OnFace(b, x, 0.015f, 0.0f), {0.01f, 0.011f, 0.008f}, head, 4, 3);
        }
        const QVector3D brow = OnFace(b, x * 1.05f, 0.047f, 0.0f);
        b.BeginFeature(Brow, brow);
        b.Ellipsoid(HeadBrows, brow, {0.021f, 0.0048f, 0.007f}, head, d.small, 3);
    }
    // Beards repeats this point for the moustache, so the two must change together.
    const QVector3D lips = OnFace(b, 0, -0.054f, -0.002f);
    b.BeginFeature(Mouth, lips);
    b.Ellipsoid(HeadLips, lips, {0.025f, 0.0075f, 0.011f}, head, d.small + 2, 4);
    b.BeginFeature(None, {});
}

/// A face shape moves the face below the eyes; its features and a beard go with it.
QVector3D FaceShape(int shape, QVector3D local)
{
    // Rises from 0 at the skull's centre to 1 at the chin. The lowest point of the eyes is above
    // the centre, at 0.016 - 0.0125 = 0.0035, so they stay put in every face shape.
    const float below = std::clamp(-local.y() / 0.12f, 0.0f, 1.0f);
    switch (shape) {
    case 1: // round cheeks
        // The result is an offset, not a position. The factor below * (1 - below) peaks halfway
        // down, so the cheeks widen and the chin does not: at (0.05, -0.06) x moves by 0.05 * 0.16
        // * 0.25 = 0.002.
        return QVector3D(local.x() * 0.16f * below * (1 - below), 0, 0.004f * below);
    case 2: // square jaw
        return QVector3D(local.x() * 0.22f * below * below, -0.006f * below, 0);
    case 3: // long chin
        return QVector3D(-local.x() * 0.05f * below, local.y() * 0.2f * below, 0.004f * below);
    case 4: // narrow, pointed chin
        return QVector3D(-local.x() * 0.28f * below * below, -0.008f * below * below, 0.006f * below * below);
    default: return {};
    }
}

// The position in this list is the index ShapeIndexes hands out: Neutral is 0, then come four each
// for face, brow, eye, nose and mouth, up to 20. Adding, removing or reordering an entry means
// changing that table too.
std::vector<std::pair<QString, MeshBuilder::Shape>> HeadShapeList(QVector3D skull)
{
    std::vector<std::pair<QString, MeshBuilder::Shape>> shapes;
    const auto add = [&](const QString& name, MeshBuilder::Shape shape) {
        shapes.emplace_back(name, std::move(shape));
    };
    add("Neutral", [](int, QVector3D, QVector3D) { return QVector3D(); });
    const char* const faces[] = {"Face_Round", "Face_Square", "Face_Long", "Face_Pointed"};
    // i + 1 matches the case numbers of FaceShape. The feature tag is ignored, so nose, lips and
    // beard move with the skull under them.
    for (int i = 0; i < 4; ++i)
        add(faces[i], [=](int, QVector3D, QVector3D p) { return FaceShape(i + 1, p - skull); });
    const auto of = [](int feature, std::function<QVector3D(QVector3D)> move) {
        // Captured by value, because the function is returned in the list and outlives this call.
        return [=](int f, QVector3D relative, QVector3D) { return f == feature ? move(relative) : QVector3D(); };
    };
    add("Brow_Arched",
        of(Brow, [](QVector3D r) { return QVector3D(0, 0.007f * (1 - std::pow(r.x() / 0.021f, 2)) + 0.002f, 0); }));
    add("Brow_Flat", of(Brow, [](QVector3D r) { return QVector3D(0, -r.y() * 0.35f - 0.003f, 0); }));
    add("Brow_Thick", of(Brow, [](QVector3D r) { return QVector3D(r.x() * 0.1f, r.y() * 0.9f, r.z() * 0.3f); }));
    add("Brow_Angled", [skull](int f, QVector3D r, QVector3D p) {
        // The outer end rises, whichever side the brow is on.
        const float outer = (p.x() - skull.x()) > 0 ? r.x() : -r.x();
        // At an outer end 0.021 from the centre the rise is 0.0063 + 0.002 = 0.0083; the inner end
        // sinks by 0.0043.
        return f == Brow ? QVector3D(0, outer * 0.3f + 0.002f, 0) : QVector3D();
    });
    add("Eye_Round", of(Eye, [](QVector3D r) { return QVector3D(0, r.y() * 0.3f, r.z() * 0.1f); }));
    add("Eye_Narrow", of(Eye, [](QVector3D r) { return QVector3D(r.x() * 0.05f, -r.y() * 0.4f, 0); }));
    // Iris and pupil carry the Eye tag as well, so eyeball, iris and pupil grow by 22 percent
    // about the same centre.
    add("Eye_Big", of(Eye, [](QVector3D r) { return r * 0.22f; }));
    add("Eye_Almond", [skull](int f, QVector3D r, QVector3D p) {
        const float outer = (p.x() - skull.x()) > 0 ? r.x() : -r.x();
        return f == Eye ? QVector3D(r.x() * 0.1f, -r.y() * 0.2f + outer * 0.18f, 0) : QVector3D();
    });
    add("Nose_Button", of(Nose, [](QVector3D r) { return QVector3D(r.x() * -0.1f, r.y() * -0.25f, r.z() * -0.2f); }));
    add("Nose_Long", of(Nose, [](QVector3D r) { return QVector3D(0, r.y() * 0.35f - 0.003f, r.z() * 0.1f); }));
    add("Nose_Wide", of(Nose, [](QVector3D r) { return QVector3D(r.x() * 0.45f, 0, 0); }));
    // Only the half in front of the nose's centre is stretched, its tip from 0.022 to 0.0352; the
    // back stays sunk in the face.
    add("Nose_Pointed",
        of(Nose, [](QVector3D r) { return QVector3D(r.x() * -0.15f, 0, std::max(r.z(), 0.0f) * 0.6f); }));
    // Grows with the square of x, so both corners rise alike: at 0.025 by 0.0056 - 0.002 = 0.0036,
    // while the middle drops by 0.002.
    add("Mouth_Smile",
        of(Mouth, [](QVector3D r) { return QVector3D(r.x() * 0.1f, r.x() * r.x() * 9.0f - 0.002f, 0); }));
    add("Mouth_Wide", of(Mouth, [](QVector3D r) { return QVector3D(r.x() * 0.35f, 0, 0); }));
    add("Mouth_Full", of(Mouth, [](QVector3D r) { return QVector3D(0, r.y() * 0.7f, r.z() * 0.25f); }));
    add("Mouth_Small", of(Mouth, [](QVector3D r) { return QVector3D(-r.x() * 0.3f, r.y() * 0.1f, 0); }));
    return shapes;
}

// ----- Wearables ----------------------------------------------------------------------------------------------------

using Shaper = std::function<void(MeshBuilder&, const Detail&, int detail)>;

// One bit for each part, for the hides mask. In the order of PartName's table Torso is 4 and
// Shoulder 2, so the T-shirt's mask is 16 + 4 = 20.
constexpr unsigned Bit(Part part)
{
    return 1u << part;
}

// An empty shaper gives an entry without meshes, which is how Bald, Clean and None become ordinary
// choices in their lists. Otherwise the entry gets three meshes, and a mesh's position is its
// level of detail.
std::shared_ptr<const Wearable> Make(Body body, QString name, unsigned hides, std::vector<QColor> colors,
                                     std::vector<QColor> seconds, const Shaper& shaper,
                                     const std::vector<std::pair<QString, MeshBuilder::Shape>>& shapes = {})
{
    auto wearable = std::make_shared<Wearable>();
    wearable->name = std::move(name);
    wearable->hides = hides;
    // Read before seconds is moved from below; afterwards the vector would no longer tell.
    wearable->secondaryColor = !seconds.empty();
    wearable->colors = std::move(colors);
    wearable->secondaryColors = std::move(seconds);
    if (!shaper)
        return wearable;
    for (int detail = 0; detail < 3; ++detail) {
        // Slot 0 takes the main colours and slot 1 the second ones; a shaper draws in slot 1 just
        // where its entry passes second colours.
        MeshBuilder builder(body, 2);
        shaper(builder, DetailOf(detail), detail);
        wearable->meshes.push_back(builder.Finish(shapes));
    }
    return wearable;
}

const std::vector<QColor> kHairColours = {"#2b1d16", "#5a3825", "#a0632d", "#d9b25f", "#1a1a1a", "#8c8c8c"};
const std::vector<QColor> kClothColours = {"#3f6fb5", "#d9653b", "#3f9e83", "#f2f0ea", "#2e3440", "#b0406a", "#e8b83a"};
const std::vector<QColor> kDarkColours = {"#2d3436", "#3b4256", "#5b4636", "#1f3b5a", "#6b6f76"};
const std::vector<QColor> kLightColours = {"#f2f0ea", "#e9d8b4", "#cfd8dc", "#f5c6cb"};

std::vector<std::shared_ptr<const Wearable>> Hairs(Body body)
{
    const auto cap = [](MeshBuilder& b, const Detail& d, float lift) {
        const QVector3D skull = SkullCentre(b);
        // The cap sits higher and further back than the skull, whose front stays bare: 0.108 -
        // 0.012 = 0.096 against 0.105. lift goes into both the centre and the radius, so the top
        // rises by twice its value while the lower edge stays at -0.077.
        b.Ellipsoid(0, skull + QVector3D(0, 0.028f + lift, -0.012f), {0.1f, 0.105f + lift, 0.108f}, b.On("Head"),
                    d.sides + 6, d.sides / 2 + 4);
    };
    std::vector<std::shared_ptr<const Wearable>> list;
    const auto add = [&](const char* name, const Shaper& shaper) {
        // Make calls the shaper before it returns, so the shapers may hold cap by reference;
        // keeping one for later would leave that reference dangling.
        list.push_back(Make(body, name, 0, kHairColours, {}, shaper));
    };
    if (body == Body::Male) {
        add("Short", [&](MeshBuilder& b, const Detail& d, int) { cap(b, d, 0); });
        add("Quiff", [&](MeshBuilder& b, const Detail& d, int) {
            cap(b, d, 0);
            b.Ellipsoid(0, SkullCentre(b) + QVector3D(0, 0.105f, 0.055f), {0.065f, 0.04f, 0.05f}, b.On("Head"), d.sides,
                        d.small);
        });
        add("Curly", [&](MeshBuilder& b, const Detail& d, int detail) {
            cap(b, d, 0.004f);
            const QVector3D skull = SkullCentre(b);
            const int count = detail == 0 ? 14 : detail == 1 ? 9 : 5;
            for (int i = 0; i < count; ++i) {
                // 2.4 radians is close to the golden angle, which spreads the curls round the head
                // without lining them up in rows.
                const float angle = float(i) * 2.4f;
                // Stays between 0.25 and 0.95, so the curls cover the upper head and 1 - up * up
                // under the roots below remains positive.
                const float up = 0.25f + 0.7f * float(i) / float(count);
                // The shift of -0.25 in z moves the curls back from the face. It changes the
                // vector's length, hence the normalizing before the radii are applied.
                const QVector3D dir(std::cos(angle) * std::sqrt(1 - up * up), up,
                                    std::sin(angle) * std::sqrt(1 - up * up) - 0.25f);
                b.Ellipsoid(0, skull + QVector3D(0, 0.03f, -0.012f) + dir.normalized() * QVector3D(0.095f, 0.1f, 0.1f),
                            QVector3D(0.03f, 0.03f, 0.03f), b.On("Head"), d.small, 4);
            }
        });
        add("Swept", [&](MeshBuilder& b, const Detail& d, int) {
            cap(b, d, 0.003f);
            const QVector3D skull = SkullCentre(b);
            b.Ellipsoid(0, skull + QVector3D(0, -0.015f, -0.03f), {0.104f, 0.115f, 0.1f}, b.On("Head"), d.sides + 2,
                        d.small + 2);
            b.Ellipsoid(0, skull + QVector3D(0.03f, 0.09f, 0.05f), {0.075f, 0.035f, 0.055f}, b.On("Head"), d.sides,
                        d.small);
        });
        list.push_back(Make(body, "Bald", 0, kHairColours, {}, {}));
    } else {
        add("Bob", [&](MeshBuilder& b, const Detail& d, int) {
            cap(b, d, 0.004f);
            const QVector3D skull = SkullCentre(b);
            b.Ellipsoid(0, skull + QVector3D(0, -0.03f, -0.02f), {0.113f, 0.112f, 0.11f}, b.On("Head"), d.sides + 2,
                        d.small + 2);
            b.Ellipsoid(0, skull + QVector3D(0, 0.078f, 0.062f), {0.075f, 0.03f, 0.04f}, b.On("Head"), d.sides,
                        d.small);
        });
        add("Long", [&](MeshBuilder& b, const Detail& d, int) {
            cap(b, d, 0.004f);
            const QVector3D skull = SkullCentre(b);
            b.Ellipsoid(0, skull + QVector3D(0, -0.01f, -0.025f), {0.11f, 0.12f, 0.105f}, b.On("Head"), d.sides + 2,
                        d.small + 2);
            // The falling hair is bound to the Head joint alone, so it swings as one stiff piece
            // when the head turns.
            b.Capsule(0, skull + QVector3D(0, -0.02f, -0.06f), skull + QVector3D(0, -0.25f, -0.085f), {0.1f, 0.05f},
                      {0.09f, 0.035f}, d.sides, d.caps, b.On("Head"));
        });
        add("Ponytail", [&](MeshBuilder& b, const Detail& d, int) {
            cap(b, d, 0.003f);
            const QVector3D skull = SkullCentre(b);
            b.Ellipsoid(0, skull + QVector3D(0, 0.02f, -0.11f), {0.03f, 0.03f, 0.03f}, b.On("Head"), d.small, 4);
            b.Capsule(0, skull + QVector3D(0, 0.0f, -0.13f), skull + QVector3D(0, -0.2f, -0.14f), Round(0.032f),
                      Round(0.018f), d.sides, d.caps, b.On("Head"));
        });
        add("Bun", [&](MeshBuilder& b, const Detail& d, int) {
            cap(b, d, 0.003f);
            b.Ellipsoid(0, SkullCentre(b) + QVector3D(0, 0.115f, -0.05f), {0.055f, 0.045f, 0.055f}, b.On("Head"),
                        d.sides, d.small);
        });
    }
    return list;
}

std::vector<std::shared_ptr<const Wearable>> Beards(Body body)
{
    // A beard moves with the face shapes and the mouth, so that it stays on the jaw and around the lips.
    const MeshBuilder probe(body, 1);
    const QVector3D skull = SkullCentre(probe);
    const auto shapes = HeadShapeList(skull);
    // Indexes 0 to 4 and 17 to 20, the shapes a beard shares with the head. The beard's meshes
    // carry the whole list in the same order, so an index means the same shape in both.
    std::vector<int> copied = ShapeIndexes().face;
    copied.insert(copied.end(), ShapeIndexes().mouth.begin(), ShapeIndexes().mouth.end());
    // One strand for each side, from beside the ear to near the chin. It begins no feature of its
    // own, so the mouth shapes leave it alone.
    const auto jaw = [](MeshBuilder& b, const Detail& d, float thickness) {
        const QVector3D s = SkullCentre(b);
        for (const float sign : {-1.0f, 1.0f})
            b.Capsule(0, s + QVector3D(sign * 0.088f, -0.015f, -0.01f), s + QVector3D(sign * 0.035f, -0.093f, 0.07f),
                      Round(thickness), Round(thickness * 1.2f), d.small, 1, b.On("Head"));
    };
    const auto chin = [](MeshBuilder& b, const Detail& d, float size) {
        b.Ellipsoid(0, SkullCentre(b) + QVector3D(0, -0.1f, 0.058f), QVector3D(0.048f, 0.034f, 0.042f) * size,
                    b.On("Head"), d.sides, d.small);
    };
    const auto moustache = [](MeshBuilder& b, const Detail& d) {
        const QVector3D lips = OnFace(b, 0, -0.054f, -0.002f);
        // Same centre and tag as the lips in HeadShape, so a smile or a wide mouth bends the
        // moustache by the same rule.
        b.BeginFeature(Mouth, lips);
        b.Capsule(0, OnFace(b, -0.026f, -0.04f, 0.001f), OnFace(b, 0.026f, -0.04f, 0.001f), Round(0.008f),
                  Round(0.008f), d.small, 1, b.On("Head"));
        b.BeginFeature(None, {});
    };
    std::vector<std::shared_ptr<const Wearable>> list;
    const auto add = [&](const char* name, const Shaper& shaper) {
        // Make returns a pointer to const, but the object itself was created non-const, so writing
        // through the cast is allowed. It is done before the pointer is handed out.
        auto made = std::const_pointer_cast<Wearable>(Make(body, name, 0, kHairColours, {}, shaper, shapes));
        made->blendShapes = copied;
        list.push_back(made);
    };
    add("Full", [&](MeshBuilder& b, const Detail& d, int) {
        jaw(b, d, 0.022f);
        chin(b, d, 1.1f);
        moustache(b, d);
    });
    add("Goatee", [&](MeshBuilder& b, const Detail& d, int) {
        chin(b, d, 0.8f);
        moustache(b, d);
    });
    add("Chin strap", [&](MeshBuilder& b, const Detail& d, int) {
        jaw(b, d, 0.012f);
        chin(b, d, 0.75f);
    });
    list.push_back(Make(body, "Clean", 0, kHairColours, {}, {}));
    return list;
}

std::vector<std::shared_ptr<const Wearable>> Tops(Body body)
{
    constexpr float e = 0.012f;
    const auto collar = [](MeshBuilder& b, int slot, const Detail& d) {
        b.Ring(slot, b.At("Neck") - QVector3D(0, 0.025f, -0.005f), {0, 1, 0.25f}, Round(0.05f), 0.012f, b.On("Chest"),
               d.sides, d.small);
    };
    const auto longSleeves = [=](MeshBuilder& b, int slot, const Detail& d) {
        UpperArmShape(b, slot, e, 1, d);
        LowArmShape(b, slot, e, d);
    };
    const unsigned full = Bit(Torso) | Bit(Shoulder) | Bit(UpperArm) | Bit(LowArm);
    std::vector<std::shared_ptr<const Wearable>> list;
    // The sleeve ends at 0.55 of the upper arm, so UpperArm stays out of the mask; hiding it would
    // leave a gap above the elbow.
    list.push_back(
        Make(body, "T-shirt", Bit(Torso) | Bit(Shoulder), kClothColours, {}, [=](MeshBuilder& b, const Detail& d, int) {
            TorsoShape(b, 0, e, 0.05f, d);
            ShoulderShape(b, 0, e, d);
            UpperArmShape(b, 0, e, 0.55f, d);
        }));
    list.push_back(Make(body, "Sweater", full, kClothColours, {}, [=](MeshBuilder& b, const Detail& d, int) {
        TorsoShape(b, 0, e + 0.004f, 0.07f, d);
        ShoulderShape(b, 0, e + 0.002f, d);
        longSleeves(b, 0, d);
        collar(b, 0, d);
    }));
    list.push_back(Make(body, "Shirt", full, kLightColours, kClothColours, [=](MeshBuilder& b, const Detail& d, int) {
        TorsoShape(b, 0, e, 0.06f, d);
        ShoulderShape(b, 0, e, d);
        longSleeves(b, 0, d);
        collar(b, 1, d);
        const float chestY = b.At("Chest").y();
        b.Capsule(1, {0, b.At("Spine").y() - 0.05f, 0.118f},
                  {0, chestY + 0.08f, MeasuresOf(b.body).female ? 0.127f : 0.12f}, {0.012f, 0.006f}, {0.012f, 0.006f},
                  4, 0, b.Trunk());
    }));
    if (body == Body::Male) {
        list.push_back(
            Make(body, "Jacket", full, kDarkColours, kLightColours, [=](MeshBuilder& b, const Detail& d, int) {
                // The jacket's torso is at most 0.115 + 0.02 = 0.135 deep, and the insert below
                // reaches 0.1 + 0.035 = 0.135. A larger margin here would swallow the insert.
                TorsoShape(b, 0, e + 0.008f, 0.09f, d);
                ShoulderShape(b, 0, e + 0.006f, d);
                UpperArmShape(b, 0, e + 0.004f, 1, d);
                LowArmShape(b, 0, e + 0.004f, d);
                // The shirt shows in the opening at the front.
                b.Ellipsoid(1, {0, b.At("Chest").y() + 0.03f, 0.1f}, {0.05f, 0.1f, 0.035f}, b.On("Chest"), d.sides,
                            d.small);
                collar(b, 1, d);
            }));
    } else {
        list.push_back(Make(body, "Tank top", Bit(Torso), kClothColours, {}, [=](MeshBuilder& b, const Detail& d, int) {
            TorsoShape(b, 0, e, 0.05f, d);
            for (const float x : {-0.07f, 0.07f})
                b.Capsule(0, {x, b.At("Chest").y() + 0.02f, 0.09f}, {x * 1.2f, b.At("Neck").y() - 0.01f, -0.01f},
                          Round(0.014f), Round(0.014f), d.small, 1, b.On("Chest"));
        }));
    }
    return list;
}

std::vector<std::shared_ptr<const Wearable>> Bottoms(Body body)
{
    constexpr float e = 0.014f;
    const unsigned trousers = Bit(Hips) | Bit(Legs);
    std::vector<std::shared_ptr<const Wearable>> list;
    const auto belt = [](MeshBuilder& b, int slot, const Detail& d) {
        // The depth radius of 0.129 is above the 0.11 + 0.014 = 0.124 of the jeans' hips, so the
        // belt stays outside the cloth.
        b.Capsule(slot, b.At("LeftUpperLeg") + QVector3D(0, 0.075f, 0), b.At("RightUpperLeg") + QVector3D(0, 0.075f, 0),
                  {0.033f, 0.129f}, {0.033f, 0.129f}, d.sides, 1, b.On("Hips"));
    };
    list.push_back(Make(body, "Trousers", trousers, kDarkColours, {}, [=](MeshBuilder& b, const Detail& d, int) {
        HipsShape(b, 0, e, d);
        LegShape(b, 0, e, 1, true, d);
    }));
    list.push_back(Make(body, "Jeans", trousers, {"#3b5b8c", "#2a3f66", "#5f7fa8", "#2d3436"},
                        {"#5b4636", "#1f1b1d", "#b08d57"}, [=](MeshBuilder& b, const Detail& d, int) {
                            HipsShape(b, 0, e, d);
                            LegShape(b, 0, e, 1, true, d);
                            belt(b, 1, d);
                        }));
    // Legs is not hidden, since the knees and shins show. The total margin of 0.02 makes the hem's
    // radius 0.09 around a thigh of 0.07.
    list.push_back(Make(body, "Shorts", Bit(Hips), kClothColours, {}, [=](MeshBuilder& b, const Detail& d, int) {
        HipsShape(b, 0, e + 0.003f, d);
        LegShape(b, 0, e + 0.006f, 0.6f, false, d);
    }));
    if (body == Body::Male) {
        list.push_back(Make(body, "Cargo", trousers, {"#6b6b47", "#5b4636", "#3b4256"}, {"#4a4a33", "#3f3226"},
                            [=](MeshBuilder& b, const Detail& d, int) {
                                HipsShape(b, 0, e, d);
                                LegShape(b, 0, e + 0.004f, 1, true, d);
                                for (const QString& side : kSides) {
                                    const float sign = side == "Left" ? -1.0f : 1.0f;
                                    b.Ellipsoid(1, b.At(side + "UpperLeg") + QVector3D(sign * 0.085f, -0.24f, 0),
                                                {0.025f, 0.05f, 0.045f}, b.On(side + "UpperLeg"), d.small, 4);
                                }
                            }));
    } else {
        list.push_back(Make(body, "Skirt", Bit(Hips), kClothColours, {}, [=](MeshBuilder& b, const Detail& d, int) {
            HipsShape(b, 0, e, d);
            const float hips = b.At("Hips").y();
            // The tube widens from 0.2 to 0.225 and hangs from the Hips joint with full weight, so
            // the legs move inside it without bending it.
            b.Capsule(0, {0, hips + 0.02f, 0}, {0, hips - 0.26f, 0}, {0.2f, 0.135f}, {0.225f, 0.17f}, d.sides + 4, 1,
                      [hipsJoint = b.Joint("Hips")](float, QVector3D) {
                          return MeshBuilder::Weights{{hipsJoint, 0, 0, 0}, {1, 0, 0, 0}};
                      });
        }));
    }
    return list;
}

std::vector<std::shared_ptr<const Wearable>> Stockings(Body body)
{
    std::vector<std::shared_ptr<const Wearable>> list;
    // Stockings keep 0.006 or 0.003 off the skin, below the 0.014 of trousers and boots, so those
    // can be worn over them.
    list.push_back(Make(body, "Socks", Bit(Ankle), kLightColours, {},
                        [](MeshBuilder& b, const Detail& d, int) { AnkleShape(b, 0, 0.006f, 0.13f, d); }));
    list.push_back(Make(body, "Tights", Bit(Legs) | Bit(Ankle), {"#2b2b30", "#c9a48a", "#5b2a3a"}, {},
                        [](MeshBuilder& b, const Detail& d, int) {
                            LegShape(b, 0, 0.003f, 1, true, d);
                            AnkleShape(b, 0, 0.003f, 0.08f, d);
                        }));
    list.push_back(Make(body, "None", 0, kLightColours, {}, {}));
    return list;
}

std::vector<std::shared_ptr<const Wearable>> Shoes(Body body)
{
    // The callers give the sole a larger margin than the upper, so its edge shows: 0.043 + 0.014 =
    // 0.057 against 0.04 + 0.012 = 0.052.
    const auto sole = [](MeshBuilder& b, int slot, float e, const Detail& d) {
        for (const QString& side : kSides)
            b.Capsule(slot, b.At(side + "Foot") + QVector3D(0, -0.05f, -0.035f),
                      b.At(side + "Toes") + QVector3D(0, -0.025f, 0.01f), {0.043f + e, 0.018f}, {0.036f + e, 0.018f},
                      d.sides, 1, b.On(side + "Foot"));
    };
    std::vector<std::shared_ptr<const Wearable>> list;
    list.push_back(Make(body, "Sneakers", Bit(Feet), kClothColours, {"#f2f0ea", "#2d3436"},
                        [=](MeshBuilder& b, const Detail& d, int) {
                            FootShape(b, 0, 0.012f, d);
                            sole(b, 1, 0.014f, d);
                        }));
    list.push_back(Make(body, "Boots", Bit(Feet) | Bit(Ankle), {"#5b4636", "#2d3436", "#8a5a3b"}, {"#1f1b1d"},
                        [=](MeshBuilder& b, const Detail& d, int) {
                            FootShape(b, 0, 0.012f, d);
                            // The shaft rises 0.15, past the 0.13 of the socks, so a sock does not
                            // show above the boot.
                            AnkleShape(b, 0, 0.014f, 0.15f, d);
                            sole(b, 1, 0.014f, d);
                        }));
    list.push_back(Make(body, body == Body::Male ? "Loafers" : "Flats", Bit(Feet), kDarkColours, {},
                        [=](MeshBuilder& b, const Detail& d, int) { FootShape(b, 0, 0.008f, d); }));
    return list;
}

std::vector<std::shared_ptr<const Wearable>> Glasses(Body body)
{
    const auto frame = [](MeshBuilder& b, const Detail& d, QVector2D radii, float tube, bool lenses) {
        const QVector3D s = SkullCentre(b);
        for (const float x : {-0.036f, 0.036f}) {
            // The frame floats 0.012 outside the skull, in front of the pupil, which ends at about
            // 0.008.
            const QVector3D centre = OnFace(b, x, 0.014f, 0.012f);
            b.Ring(0, centre, {0, 0, 1}, radii, tube, b.On("Head"), d.sides + 2, d.small - 1);
            if (lenses)
                b.Ellipsoid(1, centre, QVector3D(radii.x(), radii.y(), 0.002f), b.On("Head"), d.sides, 4);
            const float sign = x < 0 ? -1.0f : 1.0f;
            b.Capsule(0, centre + QVector3D(sign * radii.x(), 0.004f, 0), s + QVector3D(sign * 0.097f, 0.018f, -0.02f),
                      Round(tube), Round(tube), 4, 0, b.On("Head"));
        }
        // The bridge follows the ring's width: with a radius of 0.02 it spans -0.016 to 0.016 and
        // touches both rings.
        b.Capsule(0, OnFace(b, -0.036f + radii.x(), 0.018f, 0.012f), OnFace(b, 0.036f - radii.x(), 0.018f, 0.012f),
                  Round(tube), Round(tube), 4, 0, b.On("Head"));
    };
    std::vector<std::shared_ptr<const Wearable>> list;
    const std::vector<QColor> frames = {"#2d3436", "#8a5a3b", "#b0406a", "#c0c6cc"};
    list.push_back(Make(body, "Round", 0, frames, {},
                        [=](MeshBuilder& b, const Detail& d, int) { frame(b, d, Round(0.02f), 0.0025f, false); }));
    list.push_back(Make(body, "Square", 0, frames, {}, [=](MeshBuilder& b, const Detail& d, int) {
        frame(b, d, {0.024f, 0.016f}, 0.0035f, false);
    }));
    list.push_back(
        Make(body, "Sunglasses", 0, frames, {"#1f2a33", "#3b2a1a"}, [=](MeshBuilder& b, const Detail& d, int) {
            frame(b, d, {0.023f, 0.018f}, 0.003f, true);
        }));
    list.push_back(Make(body, "None", 0, frames, {}, {}));
    return list;
}

std::vector<std::shared_ptr<const Wearable>> Accessories(Body body)
{
    std::vector<std::shared_ptr<const Wearable>> list;
    list.push_back(Make(body, "Scarf", 0, kClothColours, {}, [](MeshBuilder& b, const Detail& d, int) {
        const QVector3D neck = b.At("Neck") - QVector3D(0, 0.0f, 0);
        // The loop follows the Neck joint and the hanging end the Chest, so the end stays on the
        // body when the neck bends.
        b.Ring(0, neck, {0, 1, 0.2f}, Round(0.058f), 0.02f, b.On("Neck"), d.sides + 2, d.small);
        b.Capsule(0, neck + QVector3D(0.03f, -0.03f, 0.07f),
                  neck + QVector3D(0.045f, -0.2f, 0.11f + (MeasuresOf(b.body).female ? 0.03f : 0.0f)), {0.025f, 0.008f},
                  {0.028f, 0.008f}, d.small, 1, b.On("Chest"));
    }));
    list.push_back(Make(
        body, "Watch", 0, {"#2d3436", "#8a5a3b", "#c0c6cc"}, {"#f2f0ea", "#e8b83a"},
        [](MeshBuilder& b, const Detail& d, int) {
            const float w = MeasuresOf(b.body).limb;
            const QVector3D wrist = b.At("LeftHand") + QVector3D(0, 0.035f, 0);
            // Fixed to the lower arm, not the hand, so that bending the wrist leaves the watch in
            // place.
            b.Ring(0, wrist, {0, 1, 0}, Round(0.034f * w + 0.004f), 0.006f, b.On("LeftLowerArm"), d.sides, d.small - 1);
            b.Ellipsoid(1, wrist + QVector3D(-0.036f * w - 0.004f, 0, 0), {0.005f, 0.012f, 0.012f},
                        b.On("LeftLowerArm"), d.small, 4);
        }));
    list.push_back(Make(body, "None", 0, kClothColours, {}, {}));
    return list;
}

} // namespace

QString PartName(Part part)
{
    // Indexed by the enum's value, so the order has to follow Part; kPartCount has no entry and
    // must not be passed.
    static const char* const kNames[] = {"head", "upperArm", "shoulder", "lowNeck", "torso", "hands",
                                         "hips", "legs",     "ankle",    "feet",    "lowArm"};
    return kNames[part];
}

std::shared_ptr<const SkinnedMeshData> BodyPart(Body body, Part part, int detail)
{
    // Kept for the life of the program, so callers asking for the same part share one mesh. detail
    // is stored as given: 2 and 5 would build the same arm twice under two keys.
    static std::map<std::tuple<Body, Part, int>, std::shared_ptr<const SkinnedMeshData>> made;
    auto& slot = made[{body, part, detail}];
    if (slot)
        return slot;
    const Detail d = DetailOf(detail);
    MeshBuilder b(body, part == Head ? kHeadSlots : 1);
    switch (part) {
    case Head: HeadShape(b, detail); break;
    case UpperArm: UpperArmShape(b, 0, 0, 1, d); break;
    case Shoulder: ShoulderShape(b, 0, 0, d); break;
    case LowNeck: NeckShape(b, 0, 0, d); break;
    case Torso: TorsoShape(b, 0, 0, 0, d); break;
    case Hands: HandShape(b, 0, d); break;
    case Hips: HipsShape(b, 0, 0, d); break;
    case Legs: LegShape(b, 0, 0, 1, true, d); break;
    case Ankle: AnkleShape(b, 0, 0, 0.08f, d); break;
    case Feet: FootShape(b, 0, 0, d); break;
    case LowArm: LowArmShape(b, 0, 0, d); break;
    case kPartCount: break;
    }
    // The finest heads carry the shapes; the coarsest keeps its template's face.
    slot = part == Head && detail < 2 ? b.Finish(HeadShapeList(SkullCentre(b))) : b.Finish();
    return slot;
}

const HeadShapes& ShapeIndexes()
{
    // Positions in HeadShapeList, grouped as Neutral with the faces, then brows, eyes, noses and
    // mouths. Beards relies on the face and mouth groups.
    static const HeadShapes shapes{{0, 1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}};
    return shapes;
}

std::vector<std::shared_ptr<const Wearable>> Wearables(Body body, int typeHundred)
{
    // Each list is built once for its pair of body and code. Callers get a copy of the list, but
    // the wearables in it are shared.
    static std::map<std::pair<Body, int>, std::vector<std::shared_ptr<const Wearable>>> made;
    auto found = made.find({body, typeHundred});
    if (found != made.end())
        return found->second;
    std::vector<std::shared_ptr<const Wearable>> list;
    switch (typeHundred) {
    case 700: list = Hairs(body); break;
    case 100:
        if (body == Body::Male)
            list = Beards(body);
        break;
    case 200: list = Tops(body); break;
    case 300: list = Bottoms(body); break;
    case 400: list = Stockings(body); break;
    case 500: list = Shoes(body); break;
    case 600: list = Accessories(body); break;
    case 800: list = Glasses(body); break;
    default: break;
    }
    // Empty results are stored as well: code 100 for the female body, or an unknown code.
    made[{body, typeHundred}] = list;
    return list;
}

} // namespace AvatarArt
