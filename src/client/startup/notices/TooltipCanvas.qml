import Quorlin

// The overlay that every tooltip of a scene is drawn on.
ScreenCanvas {
    objectName: "TooltipCanvas"
    sortingOrder: 10000
    referenceWidth: 1920
}
