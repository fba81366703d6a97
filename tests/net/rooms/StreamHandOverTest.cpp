#include "services/rooms/RoomsFixture.h"

#include "net/rooms/Network.h"
#include "net/rooms/NetworkView.h"

namespace {

/// A stream whose length depends on its first value, as the stage's state is.
class Stage : public NetworkBehaviour {
    Q_OBJECT

public:
    int present = 1;
    QString link = "slides.pdf";
    bool webcam = false;

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override
    {
        stream.Send(qint32(present));
        if (present != 1)
            return;
        stream.Send(link);
        stream.Send(webcam);
    }
    void OnReadStream(StreamReader& stream) override
    {
        present = stream.ReceiveInt();
        if (present != 1)
            return;
        link = stream.ReceiveText();
        webcam = stream.ReceiveBool();
    }
};

} // namespace

class StreamHandOver : public RoomsTest { };

// A writer whose stream grew short keeps the longer values that everyone else keeps, so that a new writer's
// changes against them read whole here too.
TEST_F(StreamHandOver, AFormerWriterReadsTheNextWritersChangesAgainstTheLongerValues)
{
    EXPECT_TRUE(LoadQml("Node { objectName: 'Ground' }"));
    Connect(Network::Client(), "ann");
    Enter(Network::Client(), "hall");
    RoomClient& bob = AddClient("bob");
    Listener& bobHears = Hear(bob);
    Enter(bob, "hall");

    const GameObject object = GameObject::Create("Stage");
    const Ref<Stage> stage = object.Add<Stage>();
    const Ref<NetworkView> view = object.Add<NetworkView>();
    view->SetViewId(1007);
    ASSERT_TRUE(view->IsMine());
    ASSERT_TRUE(Hears(bobHears, "stream 1007 from 1: 0=1 1=\"slides.pdf\" 2=false"));
    stage->present = 0;
    ASSERT_TRUE(Hears(bobHears, "stream 1007 from 1: 0=0"));

    view->TransferOwnership(2);
    ASSERT_TRUE(Hears(bobHears, "owner of 1007 is 2"));
    // Bob has the longer values still, and sends only what changed against them.
    bob.Send(Wire::Stream{1007, 0, 2, {{0, Value(qint32(1))}}});
    ASSERT_TRUE(StepUntil([&] { return stage->present == 1; }));
    EXPECT_EQ(stage->link, "slides.pdf");
    EXPECT_FALSE(stage->webcam);
}

#include "StreamHandOverTest.moc"
