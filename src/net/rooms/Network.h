#pragma once

#include "engine/scene/Scenes.h"
#include "net/rooms/RoomClient.h"

class NetworkView;

/// The process's one room connection, and the objects that live in its room. All of it runs on the main thread:
/// messages are delivered at the start of a frame, and streams are written at its end at the serialization rate.
namespace Network {

RoomClient& Client();

/// Makes the template `name` here and in every client of the room, now and for those who join later, until this
/// client leaves. Its network views get ids from this client's block. Null when not in a room.
GameObject Instantiate(const QString& name, const Pose& pose, quint8 group = 0, const Value& data = {});
/// The same, owned by the room: it stays when this client leaves and the master controls it. Master only.
GameObject InstantiateRoomObject(const QString& name, const Pose& pose, quint8 group = 0, const Value& data = {});
/// Destroys a networked creation everywhere; its controller or the master may.
void Destroy(GameObject object);

/// A free view id of this client's block, or 0 when not in a room.
int AllocateViewId();
NetworkView* Find(int viewId);

/// Whether `LoadLevel` records the level in the room's properties.
inline bool automaticallySyncScene = false;
/// Holds messages (without losing any) until the engine reports the scene `levelName` loaded. It loads nothing.
void LoadLevel(const QString& levelName);
bool IsLoadingLevel();

/// The room property under which `LoadLevel` records the level.
inline const QString kLevelProperty = "curScn";

// For network views
void Register(NetworkView& view);
void Unregister(NetworkView& view);
RoomPlayer CurrentCallSender();

} // namespace Network
