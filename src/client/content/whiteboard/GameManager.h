#pragma once

#include "client/content/whiteboard/BoardSurface.h"
#include "client/content/whiteboard/Tool.h"
#include "engine/scene/Component.h"
#include "engine/ui/Widgets.h"

#include <map>

class AudioSource;
class Line;
class SceneSettings;
class ShapePart;
class UIEvents;
Q_MOC_INCLUDE("client/content/whiteboard/Line.h")
Q_MOC_INCLUDE("client/content/whiteboard/UIEvents.h")
Q_MOC_INCLUDE("engine/media/AudioSource.h")

/// The stacking of one shape's drawing: the sorting order of the newest stroke or stamp and of the last filled part.
struct DrawingContents {
    GameObject object;
    std::map<QString, QColor> shapePartsColors;
    std::map<QString, int> shapePartsSortingOrder;
    int currentSortingOrder = 0;
    int lastPartSortingOrder = 0;
};

/// What one shape's stamps and fills did, newest last. The board offers no undo of them; a fill looks at the last
/// entry so that the same fill twice in a row does nothing.
struct History {
    struct Element {
        enum class EType { Object = 0, Color = 1 };
        EType type = EType::Object;
        GameObject transform;
        QColor color;
        int sortingOrder = 0;
    };
    void AddToPool(const Element& element);
    const Element* GetLastElement() const { return pool.empty() ? nullptr : &pool.back(); }
    void RemoveLastElement();
    void CleanPool() { pool.clear(), pointer = 0; }

    int pointer = 0;
    std::vector<Element> pool;
};

/// The board controller of a scene's whiteboard: the tools and their choices, the strokes being drawn, the registries
/// of networked strokes with the author's undo and redo, stamps and fills. It lives as long as its scene and works
/// only while the scene's drawing switch is on. Strokes are the only drawing that travels; stamps and fills stay here.
class GameManager : public Component {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(BoardSurface* surface MEMBER surface REQUIRED)
    /// Parent of every shape's contents; the contents of the last shape are where strokes and stamps go.
    SCENE_OBJECT(GameObject, drawingArea)
    /// Each shape's template: a node whose child "Parts" holds its `ShapePart`s.
    SCENE_LIST(GameObject, shapes)
    /// The tools in the order whose index travels with a stroke.
    SCENE_LIST(Ref<Tool>, toolList)
    SCENE_LIST(Ref<ThicknessSize>, thicknesses)
    /// The tool and thickness chosen when the board starts.
    SCENE_OPTIONAL_REF(Tool, startTool)
    SCENE_OPTIONAL_REF(ThicknessSize, startThickness)
    SCENE_OPTIONAL_OBJECT(GameObject, toolContentsParent)
    SCENE_OPTIONAL_OBJECT(GameObject, undo)
    SCENE_OPTIONAL_OBJECT(GameObject, redo)
    SCENE_OPTIONAL_OBJECT(Label, shapeOrder)
    /// The sound-effect source of stamps and fills.
    SCENE_OPTIONAL_REF(AudioSource, effectSource)
    SCENE_VALUE(QString, lineTemplate, "Line")
    SCENE_VALUE(QString, stampTemplate, "Stamp")
    /// The selected content that the toolbar shows, for its colour.
    SCENE_STATE(QColor, currentColor, Qt::black)
    SCENE_STATE(int, currentFeature, 0)

public:
    /// A stroke of one or two points becomes a dot this long, down and to the left.
    static constexpr float kDotOffset = -0.015f;
    static constexpr int kDrawingOrder = 6;
    static constexpr int kFinishedOrder = 5;
    static constexpr int kStampTiltLow = -15;
    static constexpr int kStampTiltHigh = 15;

    /// The board of the active scene, or null.
    static GameManager* Current();

    // Input, set by the board's controls
    static inline bool interactable = false;
    static inline bool pointerInDrawArea = false;
    static inline bool clickDownOnDrawArea = false;

    QPointer<BoardSurface> surface;
    QPointer<SceneSettings> sceneSettings;
    Ref<UIEvents> uiEvents;

    // Strokes
    int lineId = 0;
    QString lineNameCurrent;
    GameObject lineObject;
    Ref<Line> currentLine;
    int linesCount = 0;
    /// This client's own networked strokes, and every stroke rebuilt here, by name.
    std::map<QString, GameObject> PhotonLinesList;
    std::map<QString, GameObject> PhotonLinesListGLOBAL;
    std::vector<std::pair<QString, bool>> PhotonLinesActionHistoryUndo;
    std::vector<std::pair<QString, bool>> PhotonLinesActionHistoryRedo;
    GameObject ContentArea;

    // Choices
    Ref<Tool> currentTool;
    Ref<ToolContent> currentToolContent;
    Ref<ThicknessSize> currentThickness;

    // Shapes
    std::vector<DrawingContents> shapesDrawingContents;
    std::vector<History> histories;
    int lastSelectedShape = 0;

    /// The pointer on the board, in board units.
    QVector2D GetCurrentPlatformClickPosition() const;
    /// The index of `tool` in `toolList`, or 0.
    int ToolIndex(const Tool* tool) const;
    Tool* ToolAt(int index) const;

    void UseLineFeature(int settings);
    void LineFeatureOnClickBegan(int settings);
    void LineFeatureOnClickReleased(int settings);
    /// Makes the networked stroke from a finished one and hands it its style and points.
    void LineFeatureOnClickBegan_For_Photon(std::vector<float> x, std::vector<float> y, const QString& name);
    void UseStampFeature();
    void UseFillFeature();

    void SelectTool(Tool* tool);
    void SelectToolContent(ToolContent* content);
    void SelectThickness(ThicknessSize* thickness);
    void LoadCurrentToolContents();
    void ChangeThicknessSizeColor();
    void HideToolContents(Tool* tool);
    void ShowToolContents(Tool* tool);
    void NextShape();
    void PreviousShape();
    void LoadCurrentShape();
    void SetShapeOrder();
    void CleanShapes();

    void Undo();
    void Redo();
    /// Destroys every own stroke for everyone and the local leftovers of abandoned strokes.
    void Trash();
    /// A stroke left the room or was destroyed here: it leaves the registries.
    void Forget(const QString& name, QObject* object);

    /// The draw area's contents of the current shape.
    DrawingContents* CurrentContents();

protected:
    int StartOrder() const override { return -5; }
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnFrame() override;
    void KeyboardStep();
    void RaiseSortingOrder();
    void PlayEffect(const Tool& tool);

    static inline QPointer<GameManager> current;
};
