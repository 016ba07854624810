#pragma once

namespace platform {

/// Lets the allocator hand large blocks back to the system as soon as they are freed. Pictures
/// of megabytes are decoded and dropped all the time; by default the allocator keeps their room.
void returnLargeBlocks();

}  // namespace platform
