/*
 * Loads a model with NodeInstancing and reads back the raw instance table that Qt Quick 3D would
 * draw from. Each entry is decoded and compared with the place it was made from, including the
 * values a place leaves out.
 */
#include "support/SceneTest.h"

#include <QtQuick3D/QQuick3DInstancing>

namespace {

using Entry = QQuick3DInstancing::InstanceTableEntry;

std::vector<Entry> Entries(QQuick3DInstancing& instancing)
{
    int count = 0;
    // The entries are copied into the vector because this buffer is gone once the function
    // returns.
    const QByteArray buffer = instancing.instanceBuffer(&count);
    const auto* first = reinterpret_cast<const Entry*>(buffer.constData());
    return {first, first + count};
}

bool Near(QVector3D a, QVector3D b)
{
    return (a - b).length() < 1e-4f;
}

} // namespace

using Instancing = SceneTest;

TEST_F(Instancing, DrawsEachListedPlaceWithItsSizeTurnAndTint)
{
    ASSERT_TRUE(LoadQml(R"(
        Model {
            objectName: "Lamps"
            source: "#Sphere"
            instancing: NodeInstancing {
                color: "#0000ff"
                scale: Qt.vector3d(0.01, 0.01, 0.01)
                places: [{x: 1, z: -2}, {x: 0, y: 3, z: 5, w: 4, h: 2, d: 1, yaw: 90, tint: "#ff0000"}]
            }
        })"));
    QObject* lamps = Find("Lamps");
    ASSERT_TRUE(lamps);
    auto* instancing = lamps->property("instancing").value<QQuick3DInstancing*>();
    ASSERT_TRUE(instancing);
    // The first place gives no y, size, yaw or tint, so it gets y = 0, the plain scale, no turn
    // and the list's own colour. The second multiplies its size into the scale: 4, 2 and 1 times
    // 0.01.
    const struct {
        QVector3D position;
        QVector3D scale;
        float yaw;
        QColor color;
    } expected[] = {
        {{1, 0, -2}, {0.01f, 0.01f, 0.01f}, 0, QColor("#0000ff")},
        {{0, 3, 5}, {0.04f, 0.02f, 0.01f}, 90, QColor("#ff0000")},
    };
    const std::vector<Entry> entries = Entries(*instancing);
    ASSERT_EQ(entries.size(), std::size(expected));
    for (size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE("place " + std::to_string(i));
        EXPECT_TRUE(Near(entries[i].getPosition(), expected[i].position));
        EXPECT_TRUE(Near(entries[i].getScale(), expected[i].scale));
        EXPECT_NEAR(entries[i].getRotation().toEulerAngles().y(), expected[i].yaw, 0.01f);
        // Names compare the colours as 8-bit #rrggbb, free of rounding in the table's floats.
        EXPECT_EQ(entries[i].getColor().name(), expected[i].color.name());
    }

    // Setting the list anew has to rebuild the table, or the two old entries would still be drawn.
    instancing->setProperty("places", QVariantList{});
    EXPECT_TRUE(Entries(*instancing).empty());
}
