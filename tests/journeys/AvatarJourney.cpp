#include "support/Client.h"
#include "support/Visits.h"

TEST(journey, avatarGallery)
{
    Client ada("ada", OfflineDeployment());
    ada.Ask("loadScene", {{"name", "AvatarGallery"}});
    ada.WaitForScene("AvatarGallery");
    ada.WaitFrames(30);
    ada.Picture("twenty-avatars");

    // Close by, the front row shows its finest level: faces, hair and clothes.
    ada.Ask("place", {{"path", "GalleryCamera"}, {"position", {0, 1.45, 2.6}}, {"degrees", 180}});
    ada.WaitFrames(10);
    ada.Picture("front-row");
    ada.Ask("place", {{"path", "GalleryCamera"}, {"position", {-1.0, 1.55, 1.1}}, {"degrees", 180}});
    ada.WaitFrames(10);
    ada.Picture("faces");
    ada.Ask("place", {{"path", "GalleryCamera"}, {"position", {0.4, 3.0, -8.5}}, {"degrees", 0}, {"pitch", 14}});
    ada.WaitFrames(10);
    ada.Picture("from-behind");

    // A face seen from 0.8 m, and one at the top edge of the view: the culled camera still draws heads, hair and
    // glasses.
    const QVector3D first = ada.Position("Crowd/Avatar0");
    ada.Ask("place", {{"path", "GalleryCamera"}, {"position", {first.x(), 1.6, first.z() + 0.8}}, {"degrees", 180}});
    ada.WaitFrames(10);
    // Most of the view is the avatar, not the backdrop.
    const auto covered = [](const QImage& picture) {
        const QRgb backdrop = QColor("#dfe7ee").rgb();
        int shown = 0;
        for (int y = 0; y < picture.height(); y += 8)
            for (int x = 0; x < picture.width(); x += 8)
                shown += (picture.pixel(x, y) & 0xffffff) != (backdrop & 0xffffff);
        return float(shown) / float((picture.height() / 8) * (picture.width() / 8));
    };
    EXPECT_GT(covered(ada.Picture("face-at-80-cm")), 0.4f);
    ada.Ask("place",
            {{"path", "GalleryCamera"}, {"position", {first.x() + 0.3, 1.3, first.z() + 0.8}}, {"degrees", 180}});
    ada.WaitFrames(10);
    EXPECT_GT(covered(ada.Picture("head-at-the-edge-at-80-cm")), 0.4f);

    // Far away the avatars give way to coarser levels, and at last to their flat pictures.
    ada.Ask("place", {{"path", "GalleryCamera"}, {"position", {0, 1.6, 7}}, {"degrees", 180}});
    ada.WaitFrames(10);
    EXPECT_EQ(ada.Ask("lodLevel", {{"path", "Avatar0"}}), 1);
    ada.Picture("middle-distance");
    ada.Ask("place", {{"path", "GalleryCamera"}, {"position", {0, 1.6, 55}}, {"degrees", 180}});
    ada.WaitFrames(10);
    EXPECT_EQ(ada.Ask("lodLevel", {{"path", "Avatar0"}}), 3);
    ada.Picture("far");
}

TEST(journey, avatarPreview)
{
    LocalServices services;
    Client ozan("ozan", ClientDeployment(services));
    SignIn(ozan, "user@quorlin.test", services.Password());
    ozan.WaitFrames(20);
    ozan.Picture("own-avatar");
    EXPECT_TRUE(ozan.Showing("AvatarPreviewStage/Avatar_Male") || ozan.Showing("AvatarPreviewStage/Avatar_Female"));

    Client pelin("pelin", ClientDeployment(services));
    SignIn(pelin, "premade@quorlin.test", services.Password());
    pelin.WaitFrames(20);
    pelin.Picture("premade-avatar");
    EXPECT_TRUE(pelin.Showing("AvatarPreviewStage/PremadeAvatarHost"));
    EXPECT_EQ(pelin.Property("BTN_EditAvatar", "enabled"), false);
}
