import QtQuick
import QtQuick3D
import Quorlin

// The menu that a headset player holds in the left hand: gestures, sitting, the microphone, emoticons, the area
// list and leaving. The pointer clicks its keys by name.
Node {
    id: menu

    // The keys stand 6 cm apart, four to a row.
    readonly property real pitch: 0.06

    Model {
        z: -0.008
        geometry: RoundedBox {
            size: Qt.vector3d(menu.pitch * 4 + 0.02, menu.pitch * 4 + 0.02, 0.006)
            radius: 0.015
            segments: 2
        }
        materials: [
            PrincipledMaterial {
                baseColor: Theme.night
                opacity: 0.92
                lighting: PrincipledMaterial.NoLighting
            }
        ]
    }

    Repeater3D {
        model: [{
                "name": "BTN_Wave",
                "glyph": "waving_hand"
            }, {
                "name": "BTN_Clap",
                "glyph": "sign_language"
            }, {
                "name": "BTN_PointOut",
                "glyph": "back_hand"
            }, {
                "name": "BTN_RaiseHand",
                "glyph": "front_hand"
            }, {
                "name": "BTN_Sit",
                "glyph": "event_seat"
            }, {
                "name": "BTN_Stand",
                "glyph": "accessibility_new"
            }, {
                "name": "ButMute",
                "glyph": "mic"
            }, {
                "name": "ButUnMute",
                "glyph": "mic_off"
            }, {
                "name": "PFB_UI_Button_Happy",
                "glyph": "sentiment_very_satisfied"
            }, {
                "name": "PFB_UI_Button_Heart",
                "glyph": "favorite"
            }, {
                "name": "PFB_UI_Button_Like",
                "glyph": "thumb_up"
            }, {
                "name": "PFB_UI_Button_Laugh",
                "glyph": "mood"
            }, {
                "name": "PFB_UI_Button_Suprised",
                "glyph": "sentiment_neutral"
            }, {
                "name": "BTN_ThirdPersonCam",
                "glyph": "videocam"
            }, {
                "name": "PFB_UI_Button_Location_List",
                "glyph": "explore"
            }, {
                "name": "Logout_IconVR",
                "glyph": "logout"
            }]

        HeadsetButton {
            required property var modelData
            required property int index

            objectName: modelData.name
            glyph: modelData.glyph
            glyphColor: modelData.name === "Logout_IconVR" ? Theme.danger : Theme.text
            x: (index % 4 - 1.5) * 0.06
            y: (1.5 - Math.floor(index / 4)) * 0.06
        }
    }
}
