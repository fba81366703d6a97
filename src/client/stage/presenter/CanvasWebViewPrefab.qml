import QtQuick
import Quorlin

// The presenter's screen-share panel where screens are shared as a web page: the page opens in the system browser,
// which captures the screen; the panel can be folded into a corner.
ScreenCanvas {
    objectName: "CanvasWebViewPrefab"
    sortingOrder: 15

    WebViewCanvasActions {
        id: actions

        webViewParent: content
        positionBig: big
        positionSmall: small
        closeIcon: fold
        openIcon: unfold
    }
    Item {
        id: big

        x: (parent.width - width) / 2
        y: 80
        width: Math.min(parent.width - 40, 520)
        height: 190
    }
    Item {
        id: small

        x: parent.width - width - 20
        y: 80
        width: 220
        height: 64
    }
    Panel {
        id: content

        x: big.x
        y: big.y
        width: big.width
        height: big.height

        Row {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 10
            spacing: 6

            IconButton {
                id: fold

                objectName: "BTN_HideWebView"
                sprite: "icon:close_fullscreen"
                tip: Language.pick("Küçült", "Fold away")
                onClicked: actions.HideWebView()
            }
            IconButton {
                id: unfold

                objectName: "BTN_ShowWebView"
                visible: false
                sprite: "icon:open_in_full"
                tip: Language.pick("Büyüt", "Open")
                onClicked: actions.ShowWebView()
            }
        }
        Column {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: 20
            spacing: 14
            visible: content.height > 100

            Label {
                width: parent.width - 90
                wrapMode: Text.WordWrap
                strong: true
                text: Language.pick("Ekranınızı tarayıcıda paylaşın", "Share your screen in the browser")
            }
            Label {
                width: parent.width
                wrapMode: Text.WordWrap
                text: Language.pick("Paylaşım sayfası tarayıcınızda açılır; izleyiciler ekranınızı sahnede görür.", "The share page opens in your browser; the audience sees your screen on the stage.")
            }
            Button {
                objectName: "BTN_OpenSharePage"
                width: 240
                text: Language.pick("Tarayıcıda aç", "Open in browser")
                onClicked: actions.OpenInBrowser()
            }
        }
    }
}
