import QtQuick
import QtQuick3D
import Quorlin

// The hall's countdown, which the presenter starts from the quick-action bar.
SceneCountDown {
    seconds: 10
}
