/*
 * Makes the catalogue of head shapes, colours and wearables for each gender, with an icon for
 * every shape and wearable. Each catalogue is built once, on first request, and shared by
 * reference from then on. Icons are stored as functions and drawn when first asked for, so
 * building a catalogue renders nothing. Element ids carry their type's hundred plus a list
 * position, and the builder turns an id back into a position by subtraction, so ids and list order
 * belong together.
 */
#include "client/avatar/elements/AvatarCustomizationElements.h"

#include "client/avatar/art/AvatarPicture.h"

#include <QPainter>

using Body = Humanoid::Body;
using GENDER = AvatarCustomizationUIManager::GENDER;

namespace {

constexpr QSize kIconSize(96, 96);
const QColor kIconSkin("#e3b08f");
const QColor kIconGround("#eef2f6");

/// The front rectangle that the vertices of `data` cover, made square and padded.
QRectF Frame(const SkinnedMeshData& data, float pad, float turn = 0)
{
    // The same turn must be given to the renderer, or the frame would fit a different view of the
    // item than the one drawn.
    const QQuaternion rotation = QQuaternion::fromAxisAndAngle(0, 1, 0, turn);
    float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
    for (const SkinVertex& v : data.vertices) {
        const QVector3D p = rotation.rotatedVector(v.position);
        // x is negated because the picture looks at the figure from the front, where its right
        // side lies on the left.
        left = std::min(left, -p.x());
        right = std::max(right, -p.x());
        low = std::min(low, p.y());
        high = std::max(high, p.y());
    }
    // Small items are framed with some of the figure around them, so that one can tell where they sit.
    constexpr float kSmallestFrame = 0.26f;
    // An item 0.3 wide and 0.2 high with a pad of 0.25 gets a side of 0.375; one of 0.1 by 0.08
    // would get 0.125 and is raised to 0.26. Data without vertices gives a negative extent, which
    // ends as the smallest frame around the origin.
    const float side = std::max(std::max(right - left, high - low) * (1 + pad), kSmallestFrame);
    const QPointF centre((left + right) / 2, (low + high) / 2);
    return {centre.x() - side / 2, centre.y() - side / 2, side, side};
}

/// The body parts that show under a wearable, in plain colours, for context in an icon.
std::vector<AvatarPicture::Piece> Figure(Body body, unsigned hidden)
{
    std::vector<AvatarPicture::Piece> pieces;
    for (int p = 0; p < AvatarArt::kPartCount; ++p) {
        // `hidden` has one bit per body part: the value 5 leaves out parts 0 and 2, so that they
        // do not poke through the wearable in its icon.
        if (hidden & (1u << p))
            continue;
        pieces.push_back(
            {AvatarArt::BodyPart(body, AvatarArt::Part(p), 1).get(),
             {kIconSkin, QColor("#5a3825"), Qt::white, QColor("#c0675e"), QColor("#4b6a88"), QColor("#1f1b1d")},
             {}});
    }
    return pieces;
}

QImage NoneIcon()
{
    QImage icon(kIconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(kIconGround);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor("#9aa5b1"), 7, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRectF(22, 22, 52, 52));
    // The slash ends about 24 from the centre of a ring of radius 26, so its round caps merge into
    // the ring's stroke and do not stick out.
    painter.drawLine(QPointF(31, 65), QPointF(65, 31));
    return icon;
}

QImage WearableIcon(Body body, const AvatarArt::Wearable& art)
{
    // A wearable without meshes stands for wearing nothing, and the front mesh below needs at
    // least one.
    if (art.meshes.empty())
        return NoneIcon();
    const SkinnedMeshData& mesh = *art.meshes.front();
    std::vector<AvatarPicture::Piece> pieces = Figure(body, art.hides);
    // The icon shows the first colour on offer, or grey when there is none, and a second one if
    // the art has secondary colours.
    std::vector<QColor> colours = {art.colors.empty() ? QColor(Qt::gray) : art.colors.front()};
    if (!art.secondaryColors.empty())
        colours.push_back(art.secondaryColors.front());
    pieces.push_back({&mesh, colours, {}});
    return AvatarPicture::Render(pieces, kIconSize, Frame(mesh, 0.25f, art.iconTurn), art.iconTurn, kIconGround);
}

/// The head with one shape at full weight, framed on the feature it changes.
QImage HeadIcon(Body body, int shape, float weight, QRectF frame)
{
    const auto head = AvatarArt::BodyPart(body, AvatarArt::Head, 0);
    std::vector<float> weights(head->blendShapes.size(), 0.0f);
    // A shape outside the head's range leaves all weights at zero and shows the plain head.
    if (shape >= 0 && std::size_t(shape) < weights.size())
        weights[std::size_t(shape)] = weight;
    std::vector<AvatarPicture::Piece> pieces = {
        {head.get(),
         {kIconSkin, QColor("#4a3426"), Qt::white, QColor("#c0675e"), QColor("#4b7a9a"), QColor("#1f1b1d")},
         weights},
        {AvatarArt::BodyPart(body, AvatarArt::LowNeck, 0).get(), {kIconSkin}, {}}};
    return AvatarPicture::Render(pieces, kIconSize, frame, 0, kIconGround);
}

std::vector<WearableTemplate> Entries(Body body, int hundred)
{
    std::vector<WearableTemplate> list;
    const auto art = AvatarArt::Wearables(body, hundred);
    for (std::size_t i = 0; i < art.size(); ++i) {
        const auto wearable = art[i];
        // Ids are the hundred plus the position, so a list has room for 100 entries: the top at
        // position 99 is 299, and one more would take 300, the first bottom. Descriptions store
        // these ids, so reordering the art changes what they wear. The picture's function shares
        // ownership of the art and can run long after this returns.
        list.push_back({hundred + int(i), wearable->name, wearable,
                        LazyPicture([body, wearable] { return WearableIcon(body, *wearable); })});
    }
    return list;
}

AvatarCustomizationElements Make(Body body)
{
    AvatarCustomizationElements e;
    const AvatarArt::HeadShapes& shapes = AvatarArt::ShapeIndexes();
    const float faceWeight = body == Body::Female ? 60 : 100;
    // The head bone's rest position is raised by 0.1 to serve as the centre from which the feature
    // frames below are measured.
    const QVector3D head = Humanoid::RestPosition(body, "Head") + QVector3D(0, 0.1f, 0.005f);
    // Frames in the picture's space, where the figure's right is on the left.
    const auto around = [&](float x, float y, float side) {
        // y is an offset from that centre, upwards: the brow frame, at 0.035 with a side of 0.12,
        // runs from 0.025 below it to 0.095 above.
        return QRectF(-x - side / 2, head.y() + y - side / 2, side, side);
    };
    const QRectF face = around(0, -0.01f, 0.3f);
    const QRectF brows = around(0, 0.035f, 0.12f);
    const QRectF eyes = around(0, 0.018f, 0.11f);
    const QRectF nose = around(0, -0.012f, 0.09f);
    const QRectF mouth = around(0, -0.056f, 0.09f);
    const auto icons = [&](const std::vector<int>& list, float weight, QRectF frame) {
        std::vector<LazyPicture> pictures;
        // Captured by value, because the icon is drawn after Make has returned and its locals are
        // gone. Pictures keep the order of the shape list, so the icon at a position shows the
        // shape at that position.
        for (const int shape : list)
            pictures.emplace_back([=] { return HeadIcon(body, shape, weight, frame); });
        return pictures;
    };
    e.headShape = shapes.face;
    e.headIcons = icons(shapes.face, faceWeight, face);
    e.skinColor = {"#f6d5b8", "#e9b994", "#d39b72", "#b57a52", "#8d5a3b", "#5f3b27"};
    e.browShape = shapes.brow;
    e.browIcons = icons(shapes.brow, 100, brows);
    e.browColor = {"#2b1d16", "#5a3825", "#a0632d", "#d9b25f", "#1a1a1a", "#8c8c8c"};
    e.eyeShape = shapes.eye;
    e.eyeIcons = icons(shapes.eye, 100, eyes);
    e.irisColor = {"#4b3621", "#6b4e2e", "#4b7a9a", "#3f7f5f", "#7a8a99", "#2b2b30"};
    e.noseShape = shapes.nose;
    e.noseIcons = icons(shapes.nose, faceWeight, nose);
    e.mouthShape = shapes.mouth;
    e.mouthColor = {"#c0675e", "#b0505a", "#d98c7f", "#8e4a4a", "#d0606e"};
    e.mouthIcons = icons(shapes.mouth, 100, mouth);
    // The two hand lists are not filled here, so ListOf gives an empty list for 900 and 1000.
    e.hairs = Entries(body, 700);
    e.beards = Entries(body, 100);
    e.tops = Entries(body, 200);
    e.bottoms = Entries(body, 300);
    e.stockings = Entries(body, 400);
    e.shoes = Entries(body, 500);
    e.accesories = Entries(body, 600);
    e.glasses = Entries(body, 800);
    return e;
}

} // namespace

QImage LazyPicture::Get() const
{
    // The result is kept after the first call. A copy taken before that draws its own picture, and
    // one without a function gives a null image.
    if (made.isNull() && make)
        made = make();
    return made;
}

const std::vector<WearableTemplate>& AvatarCustomizationElements::ListOf(int typeHundred) const
{
    switch (typeHundred) {
    case 100: return beards;
    case 200: return tops;
    case 300: return bottoms;
    case 400: return stockings;
    case 500: return shoes;
    case 600: return accesories;
    case 800: return glasses;
    case 900: return leftHand;
    case 1000: return rightHand;
    // Hair, 700, is reached through the default as well, which is why an unknown type gets the
    // hair list and not an empty one.
    default: return hairs;
    }
}

const WearableTemplate* AvatarCustomizationElements::Find(int id) const
{
    // Compares whole ids and has no fallback, unlike the builder, which wears entry 0 for an index
    // past the end. The pointer leads into the catalogue's own list.
    for (const int hundred : {100, 200, 300, 400, 500, 600, 700, 800, 900, 1000}) {
        for (const WearableTemplate& entry : ListOf(hundred)) {
            if (entry.id == id)
                return &entry;
        }
    }
    return nullptr;
}

const AvatarCustomizationElementsScriptableObject& AvatarCustomizationElementsScriptableObject::Male()
{
    // Built on the first call and kept until the program ends, so references and pointers to it
    // can be stored. Creating a LoadAvatar asks for both genders and thereby builds both.
    static const AvatarCustomizationElementsScriptableObject male{Make(Body::Male)};
    return male;
}

const AvatarCustomizationElementsScriptableObject& AvatarCustomizationElementsScriptableObject::Female()
{
    static const AvatarCustomizationElementsScriptableObject female{Make(Body::Female)};
    return female;
}

const AvatarCustomizationElementsScriptableObject& AvatarCustomizationElementsScriptableObject::Of(GENDER gender)
{
    return gender == AvatarCustomizationUIManager::FEMALE ? Female() : Male();
}

const UniqueAvatarList& UniqueAvatarList::Shared()
{
    // The position is the "uniqueid" that descriptions hold: "0" is the host and "1" the guide.
    // New templates belong at the end, or existing ids would change their meaning.
    static const UniqueAvatarList list{{"PremadeAvatarHost", "PremadeAvatarGuide"}};
    return list;
}
