#pragma once

class HttpService;
class Store;

/// Rooms that members make for themselves on one of the world's prototype scenes (0 the workshop, 1 the dome).
/// A room lives in the store until an organiser removes it; who is in it is the room service's business.
namespace DynamicRooms {

/// The longest room name; names are lower-case letters, digits and dashes.
inline constexpr int kMaxNameLength = 20;

void Register(HttpService& http, Store& store);

} // namespace DynamicRooms
