#pragma once

namespace online {

// Paths of the social graph.
inline constexpr const char* kMePath = "me";
inline constexpr const char* kFriendsPath = "me/friends";
/// Follows "me" or a player's id.
inline constexpr const char* kCompleteAction = "/fennimax_kq:complete";

inline constexpr const char* kNoConnection = "Internet connection Error";

}  // namespace online
