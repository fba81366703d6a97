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
