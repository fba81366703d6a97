import QtQuick3D
import Quorlin.Avatar

// A premade avatar: a guide in a bright shirt, with glasses and a beard.
Node {
    objectName: "PremadeAvatarGuide"

    AvatarBodySettings {
        gender: 1
        premade: true
    }

    PremadeLook {
        description: '{"gender":"1","headShape":"1002","browShape":"1107","eyeShape":"1210","noseShape":"1315",' + '"mouthShape":"1417","hair":"702","beard":"101","top":"202","bottom":"301","shoe":"500",' + '"glasses":"801","skinColor":"B57A52","browColor":"1A1A1A","irisColor":"4B3621",' + '"mouthColor":"8E4A4A","hairColor":"1A1A1A","beardColor":"1A1A1A","topColor":"F2F0EA/3F6FB5",' + '"bottomColor":"3B5B8C/5B4636","shoeColor":"E8B83A/F2F0EA","glassesColor":"2D3436"}'
    }
}
