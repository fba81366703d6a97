import QtQuick3D
import Quorlin.Avatar

// A premade avatar: the event's host in a dark jacket.
Node {
    objectName: "PremadeAvatarHost"

    AvatarBodySettings {
        gender: 2
        premade: true
    }

    PremadeLook {
        description: '{"gender":"2","headShape":"1004","browShape":"1105","eyeShape":"1211","noseShape":"1313",' + '"mouthShape":"1417","hair":"703","top":"203","bottom":"300","stocking":"401","shoe":"502",' + '"accesory":"600","glasses":"","skinColor":"D39B72","browColor":"2B1D16","irisColor":"4B3621",' + '"mouthColor":"B0505A","hairColor":"2B1D16","topColor":"B0406A","bottomColor":"2E3440",' + '"stockingColor":"2B2B30","shoeColor":"2D3436","accessoryColor":"E8B83A"}'
    }
}
