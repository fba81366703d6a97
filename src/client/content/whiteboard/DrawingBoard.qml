import QtQuick
import QtQuick3D
import Quorlin

// The whiteboard of a scene: the board's controller and its controls, opened full screen from a drawing chair.
// Strokes are shared with everyone in the room; stamps and fills stay on this screen.
Node {
    id: system

    readonly property var palette: [["#1D3557", "Navy"], ["#E63946", "Red"], ["#F4A261", "Orange"], ["#E9C46A", "Yellow"], ["#2A9D8F", "Teal"], ["#457B9D", "Blue"], ["#8E5AA8", "Purple"], ["#FFFFFF", "White"]]
    readonly property var fills: [["#FFFFFF", "White"], ["#FDE8D7", "Peach"], ["#E3F1EE", "Mint"], ["#E5EDF8", "Sky"], ["#FBF3D5", "Cream"], ["#F3E6F4", "Lilac"]]
    readonly property var stamps: [["star", "#E9C46A", "Star"], ["heart", "#E63946", "Heart"], ["smile", "#F4A261", "Smile"], ["check", "#2A9D8F", "Tick"], ["arrow", "#457B9D", "Arrow"], ["idea", "#8E5AA8", "Idea"]]
    readonly property var sizes: [0.06, 0.12, 0.22, 0.36]
    readonly property UIEvents handler: events
    readonly property ToolManager penStroke: penShape
    // What is drawn, for pictures of the board elsewhere in the room.
    readonly property BoardSurface surface: drawArea

    objectName: "DrawingSystem"
    GameObject.tag: "DrawingSystem"

    GameManager {
        id: board

        surface: drawArea
        drawingArea: drawingArea
        shapes: [boardShape]
        toolList: [pen, marker, fillTool, stampTool, hand]
        thicknesses: [thin, medium, thick, bold]
        startTool: pen
        startThickness: medium
        toolContentsParent: contents
        undo: undoButton
        redo: redoButton
        shapeOrder: shapeNumber
        effectSource: effects
    }
    UIEvents {
        id: events

        gameManager: board
        trashDialog: trashConfirm
        subGroup1: thicknessMenu
        subGroup1BG: thicknessBackdrop
        subGroup1Elements: [thinEntry, mediumEntry, thickEntry, boldEntry]
        subGroup2: shapeMenu
    }
    DrawingSystemManager {
        id: screen

        gameManager: board
        uiCanvas: canvas
    }
    CameraZoom {
        id: zoom

        gameManager: board
    }
    CameraDrag {
        gameManager: board
    }
    WebPrint {
        id: capture

        gameManager: board
        objects: [toolbar, topBar, palettePanel]
        flashEffect: flash
        flashSFX: shutter
    }
    AudioSource {
        id: effects

        spatial: false
    }
    AudioSource {
        id: shutter

        spatial: false
    }

    // Strokes and stamps hang below the contents of the board's shape.
    Node {
        id: drawingArea

        objectName: "DrawingArea"
    }
    // The board's one shape: its surface and a frame, each of which a fill colours.
    Node {
        id: boardShape

        objectName: "Board"

        Node {
            objectName: "Parts"

            Node {
                objectName: "Frame"

                ShapePart {
                    area: Qt.rect(-8.3, -4.8, 16.6, 9.6)
                    cornerRadius: 0.5
                    color: "#264653"
                }
            }
            Node {
                objectName: "Surface"

                ShapePart {
                    area: Qt.rect(-8, -4.5, 16, 9)
                    cornerRadius: 0.3
                    color: "#FFFFFF"
                    initialSortingOrder: 1
                }
            }
        }
    }

    ScreenCanvas {
        id: canvas

        objectName: "DrawBoardCanvas"
        sortingOrder: 20
        visible: false

        // Escape leaves the board as its back button does.
        EscapeEvent {
            onEscapeEvent: screen.BackToTheGame()
        }

        Rectangle {
            id: backdrop

            anchors.fill: parent
            anchors.bottomMargin: 78
            color: "#CC0E1A22"

            MouseArea {
                anchors.fill: parent
                acceptedButtons: Qt.AllButtons
                onWheel: wheel => wheel.accepted = true
            }
        }
        Rectangle {
            id: frame

            anchors.fill: backdrop
            anchors.margins: 12
            radius: 22
            color: "#F4F1EA"
            border.color: "#D5DDE2"

            // Across the top: the board's name and the actions on the whole board.
            Row {
                id: topBar

                objectName: "BoardTopBar"
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.topMargin: 10
                anchors.leftMargin: 14
                spacing: 8

                BoardButton {
                    objectName: "BTN_BoardBack"
                    icon: "arrow_back"
                    tip: Language.pick("Oyuna dön", "Back to the room")
                    onClicked: screen.BackToTheGame()
                }
                Label {
                    anchors.verticalCenter: parent.verticalCenter
                    text: Language.text(TextFieldTypes.DrawingBoard_Text)
                    strong: true
                    size: Theme.headingSize
                    color: "#264653"
                    width: 190
                }
                Label {
                    id: shapeNumber

                    objectName: "ShapeOrder"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: false
                }
                BoardButton {
                    id: undoButton

                    objectName: "BTN_Undo"
                    icon: "undo"
                    tip: Language.pick("Geri al", "Undo")
                    onClicked: events.UndoClickEvent()
                }
                BoardButton {
                    id: redoButton

                    objectName: "BTN_Redo"
                    icon: "redo"
                    tip: Language.pick("Yinele", "Redo")
                    onClicked: events.RedoClickEvent()
                }
                BoardButton {
                    objectName: "BTN_Trash"
                    icon: "delete"
                    ink: "#C0392B"
                    tip: Language.pick("Çizimlerini sil", "Clear your strokes")
                    onClicked: events.ShowTrashConfirmDialog()
                }
                Item {
                    width: 12
                    height: 1
                }
                BoardButton {
                    objectName: "BTN_ZoomOut"
                    icon: "zoom_out"
                    tip: Language.pick("Uzaklaş", "Zoom out")
                    onPressedDown: zoom.OnZoomOutPress()
                    onReleasedUp: zoom.OnZoomOutPressRelease()
                }
                BoardButton {
                    objectName: "BTN_ZoomIn"
                    icon: "zoom_in"
                    tip: Language.pick("Yakınlaş", "Zoom in")
                    onPressedDown: zoom.OnZoomInPress()
                    onReleasedUp: zoom.OnZoomInPressRelease()
                }
                BoardButton {
                    objectName: "BTN_ResetZoom"
                    icon: "fit_screen"
                    tip: Language.pick("Tüm tahta", "Whole board")
                    onClicked: events.ResetZoom()
                }
                Item {
                    width: 12
                    height: 1
                }
                BoardButton {
                    objectName: "BTN_Capture"
                    icon: "photo_camera"
                    tip: Language.pick("Tahtanın resmini kaydet", "Save a picture of the board")
                    onClicked: events.DownloadPNGEvent()
                }
            }

            // Down the left: the tools, the thickness and the stroke's shape.
            Column {
                id: toolbar

                objectName: "BoardToolbar"
                anchors.left: parent.left
                anchors.top: topBar.bottom
                anchors.leftMargin: 14
                anchors.topMargin: 12
                spacing: 8

                ToolCollectionManager {
                    id: tools

                    toolList: [penHover, markerHover, fillHover, stampHover, handHover]
                }

                BoardButton {
                    objectName: "BTN_Tool_Pen"
                    icon: "edit"
                    tip: Language.pick("Kalem", "Pen")
                    chosen: penHover.white
                    onClicked: {
                        events.ToolClickEvent(pen);
                        penHover.OnPointerClick();
                    }

                    Tool {
                        id: pen

                        feature: Tool.Line
                        contentGroup: penColours
                    }
                    ToolManager {
                        id: penShape
                    }
                    ToolHoverScript {
                        id: penHover

                        toolCollectionManager: tools
                        white: true
                    }
                }
                BoardButton {
                    objectName: "BTN_Tool_Marker"
                    icon: "brush"
                    tip: Language.pick("Fosforlu kalem", "Highlighter")
                    chosen: markerHover.white
                    onClicked: {
                        events.ToolClickEvent(marker);
                        markerHover.OnPointerClick();
                    }

                    Tool {
                        id: marker

                        feature: Tool.Line
                        drawMaterial: 0.5
                        lineThicknessFactor: 2.5
                        contentGroup: markerColours
                    }
                    ToolManager {
                        toolId: ToolManager.FreeWithoutCaps
                    }
                    ToolHoverScript {
                        id: markerHover

                        toolCollectionManager: tools
                    }
                }
                BoardButton {
                    objectName: "BTN_Tool_Fill"
                    icon: "format_color_fill"
                    tip: Language.pick("Boya", "Fill")
                    chosen: fillHover.white
                    onClicked: {
                        events.ToolClickEvent(fillTool);
                        fillHover.OnPointerClick();
                    }

                    Tool {
                        id: fillTool

                        feature: Tool.Fill
                        audioClip: "BoardFill.wav"
                        contentGroup: fillColours
                    }
                    ToolHoverScript {
                        id: fillHover

                        toolCollectionManager: tools
                    }
                }
                BoardButton {
                    objectName: "BTN_Tool_Stamp"
                    icon: "star"
                    tip: Language.pick("Damga", "Stamp")
                    chosen: stampHover.white
                    onClicked: {
                        events.ToolClickEvent(stampTool);
                        stampHover.OnPointerClick();
                    }

                    Tool {
                        id: stampTool

                        feature: Tool.Stamp
                        audioClip: "BoardStamp.wav"
                        contentGroup: stampChoices
                    }
                    ToolHoverScript {
                        id: stampHover

                        toolCollectionManager: tools
                    }
                }
                BoardButton {
                    objectName: "BTN_Tool_Hand"
                    icon: "pan_tool"
                    tip: Language.pick("Tahtayı kaydır", "Move the board")
                    chosen: handHover.white
                    onClicked: {
                        events.ToolClickEvent(hand);
                        handHover.OnPointerClick();
                    }

                    Tool {
                        id: hand

                        feature: Tool.Hand
                    }
                    ToolHoverScript {
                        id: handHover

                        toolCollectionManager: tools
                    }
                }
                Rectangle {
                    width: 46
                    height: 1
                    color: "#D5DDE2"
                }
                BoardButton {
                    id: thicknessButton

                    objectName: "BTN_Thickness"
                    icon: "line_weight"
                    tip: Language.pick("Kalınlık", "Thickness")
                    chosen: events.isSubGroupEnabled
                    enabled: board.currentFeature === Tool.Line
                    onClicked: events.flipSubGroup1()
                }
                BoardButton {
                    id: shapeButton

                    objectName: "BTN_StrokeShape"
                    icon: ["gesture", "height", "horizontal_rule", "timeline"][penShape.toolId]
                    tip: Language.pick("Çizginin biçimi", "Shape of the stroke")
                    chosen: events.isSubGroup2Enabled
                    onClicked: events.flipSubGroup2()
                }
            }

            // The thickness menu, beside its button.
            MouseArea {
                id: thicknessBackdrop

                z: 5
                anchors.fill: parent
                visible: false
                onClicked: events.toggleSubGroup1(false)
            }
            Rectangle {
                id: thicknessMenu

                objectName: "ThicknessMenu"
                z: 6
                visible: false
                x: toolbar.x + toolbar.width + 10
                y: toolbar.y + thicknessButton.y - 4
                width: thicknessRow.width + 16
                height: 54
                radius: 16
                color: "#FFFFFF"
                border.color: "#D5DDE2"

                Row {
                    id: thicknessRow

                    anchors.centerIn: parent
                    spacing: 6

                    ThicknessEntry {
                        id: thinEntry

                        objectName: "Thickness_0"
                        index: 0
                        thickness: thin
                        ink: board.currentColor
                        handler: events
                    }
                    ThicknessEntry {
                        id: mediumEntry

                        objectName: "Thickness_1"
                        index: 1
                        thickness: medium
                        ink: board.currentColor
                        handler: events
                    }
                    ThicknessEntry {
                        id: thickEntry

                        objectName: "Thickness_2"
                        index: 2
                        thickness: thick
                        ink: board.currentColor
                        handler: events
                    }
                    ThicknessEntry {
                        id: boldEntry

                        objectName: "Thickness_3"
                        index: 3
                        thickness: bold
                        ink: board.currentColor
                        handler: events
                    }
                }
            }
            ThicknessSize {
                id: thin

                value: system.sizes[0]
            }
            ThicknessSize {
                id: medium

                value: system.sizes[1]
            }
            ThicknessSize {
                id: thick

                value: system.sizes[2]
            }
            ThicknessSize {
                id: bold

                value: system.sizes[3]
            }

            // The stroke-shape menu: free, straight up, straight across, or free with square ends.
            Rectangle {
                id: shapeMenu

                objectName: "StrokeShapeMenu"
                z: 6
                visible: false
                x: toolbar.x + toolbar.width + 10
                y: toolbar.y + shapeButton.y - 4
                width: shapeRow.width + 16
                height: 54
                radius: 16
                color: "#FFFFFF"
                border.color: "#D5DDE2"

                Row {
                    id: shapeRow

                    anchors.centerIn: parent
                    spacing: 6

                    Repeater {
                        model: [["gesture", "Serbest", "Free"], ["height", "Dikey", "Straight up"], ["horizontal_rule", "Yatay", "Straight across"], ["timeline", "Köşeli uçlar", "Square ends"]]

                        // The board is reached from the repeater, not from inside its delegates.
                        onItemAdded: (index, item) => {
                            item.chosen = Qt.binding(() => system.penStroke.toolId === index);
                            item.clicked.connect(() => {
                                    system.penStroke.setToolId(index);
                                    system.handler.toggleSubGroup2(false);
                                });
                        }

                        BoardButton {
                            required property var modelData
                            required property int index

                            objectName: "StrokeShape_" + index
                            width: 42
                            height: 42
                            icon: modelData[0]
                            tip: Language.pick(modelData[1], modelData[2])
                        }
                    }
                }
            }

            // Down the right: the colours or stamps of the chosen tool.
            Rectangle {
                id: palettePanel

                objectName: "BoardPalette"
                anchors.right: parent.right
                anchors.top: topBar.bottom
                anchors.bottom: parent.bottom
                anchors.rightMargin: 14
                anchors.topMargin: 12
                anchors.bottomMargin: 14
                width: 66
                radius: 18
                color: "#FFFFFF"
                border.color: "#D5DDE2"

                Column {
                    id: contents

                    objectName: "ToolContents"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: 8
                    spacing: 2

                    Column {
                        id: penColours

                        Repeater {
                            model: system.palette
                            onItemAdded: (index, item) => item.clicked.connect(() => system.handler.ToolContentClickEvent(item.content))

                            ColorSwatch {
                                id: penSwatch

                                required property var modelData

                                objectName: "Colour_" + modelData[1]
                                swatch: modelData[0]
                                tip: modelData[1]
                            }
                        }
                    }
                    Column {
                        id: markerColours

                        Repeater {
                            model: system.palette.slice(1, 7)
                            onItemAdded: (index, item) => item.clicked.connect(() => system.handler.ToolContentClickEvent(item.content))

                            ColorSwatch {
                                id: markerSwatch

                                required property var modelData

                                objectName: "Marker_" + modelData[1]
                                swatch: modelData[0]
                                tip: modelData[1]
                            }
                        }
                    }
                    Column {
                        id: fillColours

                        Repeater {
                            model: system.fills
                            onItemAdded: (index, item) => item.clicked.connect(() => system.handler.ToolContentClickEvent(item.content))

                            ColorSwatch {
                                id: fillSwatch

                                required property var modelData

                                objectName: "Fill_" + modelData[1]
                                swatch: modelData[0]
                                tip: modelData[1]
                            }
                        }
                    }
                    Column {
                        id: stampChoices

                        Repeater {
                            model: system.stamps
                            onItemAdded: (index, item) => item.clicked.connect(() => system.handler.ToolContentClickEvent(item.content))

                            ColorSwatch {
                                id: stampSwatch

                                required property var modelData

                                objectName: "Stamp_" + modelData[2]
                                stamp: modelData[0]
                                swatch: modelData[1]
                                tip: modelData[2]
                            }
                        }
                    }
                }
            }

            // The board itself, as the drawing camera sees it.
            Rectangle {
                anchors.left: toolbar.right
                anchors.right: palettePanel.left
                anchors.top: topBar.bottom
                anchors.bottom: parent.bottom
                anchors.margins: 12
                anchors.bottomMargin: 14
                radius: 16
                color: "#D5DDE2"

                BoardSurface {
                    id: drawArea

                    objectName: "DrawArea"
                    anchors.fill: parent
                    anchors.margins: 2

                    MouseArea {
                        anchors.fill: parent
                        hoverEnabled: true
                        acceptedButtons: Qt.AllButtons
                        onEntered: events.OnPointerEnterDrawArea()
                        onExited: events.OnPointerExitDrawArea()
                        onPressed: {
                            events.OnPointerEnterDrawArea();
                            events.OnDrawAreaClickDown();
                            events.EnableGameManager();
                        }
                        onReleased: events.OnDrawAreaClickUp()
                        onWheel: wheel => wheel.accepted = true
                    }
                }
            }
        }

        // The white flash of a capture.
        Rectangle {
            id: flash

            objectName: "CaptureFlash"
            anchors.fill: parent
            visible: false
            color: "#FFFFFF"
            opacity: visible ? 0 : 0.9

            Behavior on opacity  {
                NumberAnimation {
                    duration: 600
                    easing.type: Easing.OutQuad
                }
            }
        }

        // Asked before the trash clears this visitor's strokes for everyone.
        Rectangle {
            id: whiteArea

            anchors.fill: parent
            visible: trashConfirm.visible
            color: Theme.scrim

            MouseArea {
                anchors.fill: parent
            }
        }
        Rectangle {
            objectName: "TrashConfirmDialog"
            anchors.centerIn: parent
            width: 420
            height: 190
            radius: Theme.panelRadius
            color: "#FFFFFF"
            border.color: "#D5DDE2"

            ConfirmDialog {
                id: trashConfirm

                whiteAreaAnimator: whiteArea
            }
            Column {
                anchors.centerIn: parent
                spacing: 18

                Label {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 360
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    color: "#264653"
                    size: Theme.headingSize
                    strong: true
                    text: Language.pick("Tüm çizimlerin herkes için silinsin mi?", "Clear all your strokes for everyone?")
                }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: 12

                    Button {
                        id: noButton

                        objectName: "NoButton"
                        kind: Button.Secondary
                        text: Language.pick("Vazgeç", "Keep them")
                        onClicked: events.TrashConfirmDialogEvent(noButton)
                    }
                    Button {
                        id: yesButton

                        objectName: "YesButton"
                        kind: Button.Danger
                        text: Language.pick("Sil", "Clear")
                        onClicked: events.TrashConfirmDialogEvent(yesButton)
                    }
                }
            }
        }
    }
}
