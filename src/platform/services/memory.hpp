#pragma once

namespace platform {

/// Lets the allocator hand large blocks back to the system as soon as they are freed. Pictures
/// of megabytes are decoded and dropped all the time; by default the allocator keeps their room.
void returnLargeBlocks();

/// Hands back the room of small blocks that were freed, which the allocator keeps in the midst of
/// its heap. It takes a fraction of a millisecond.
void returnFreedRoom();

}  // namespace platform
