#pragma once

class HttpService;
class Store;

/// The portal's business cards and the share relations between two users of one world. A requester R may read an
/// owner O's card once O has approved R's request; either party may create the request (an owner offering a card asks
/// in the other's name), and only the other party may approve or reject it. Every path is registered on `http`:
///
///   POST /portal/idcard/requestShare, /portal/idcard/approve, /portal/idcard/reject, /portal/idcard/retrieve
///
/// The form fields are "meUserID", "targetUserID" and "worldName"; the bearer must be one of the two users.
namespace IDCards {

void Register(HttpService& http, Store& store);

} // namespace IDCards
