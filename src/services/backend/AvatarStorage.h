#pragma once

class HttpService;
class Store;

/// The backend's keeping of avatars: the saved description and the snapshot picture that stands in for an avatar far
/// away, served back over the backend's own address. Every path is registered on `http`:
///
///   PUT /api/updateAvatar, POST /api/handleAvatarLOD, /api/getAvatarLodURL, /api/getavatarlod,
///   GET /avatars/<account id>/lod.png
namespace AvatarStorage {

void Register(HttpService& http, Store& store);

} // namespace AvatarStorage
