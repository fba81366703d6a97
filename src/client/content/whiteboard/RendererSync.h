#pragma once

#include "client/content/whiteboard/LineDescriptor.h"
#include "net/rooms/NetworkBehaviour.h"

class GameManager;
class Line;

/// The network half of a stroke: its author streams the descriptor, the x and y of every point and whether the
/// stroke shows; every client rebuilds the stroke once from them. A peer's stroke that does not read (too few fields,
/// a number that is not one, arrays of unequal length, a tool this board lacks) is left unbuilt.
class RendererSync : public NetworkBehaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Rebuilt strokes are drawn one step below the one being drawn.
    static constexpr int kSortingOrder = 5;

    QString dataString;
    std::vector<float> rendererpostionx;
    std::vector<float> rendererpostiony;
    bool isVisible = true;
    bool isCreated = false;
    /// The stroke was read and drawn; false for one left unbuilt.
    bool isBuilt = false;
    std::optional<LineDescriptor> descriptor;

    bool Streams() const override { return true; }
    void OnWriteStream(StreamWriter& stream) override;
    void OnReadStream(StreamReader& stream) override;

    /// Rebuilds the stroke from the received values; false when they do not make one.
    bool SelfCreation();
    static std::optional<QVector3D> StringToVector3(const QString& text) { return ReadDescriptorColor(text); }

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    bool Ready() const;

    Ref<Line> line;
};
