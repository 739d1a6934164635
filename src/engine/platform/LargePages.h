// The heap held in large pages. A drawn frame reads objects spread over a few thousand 4 KB pages, and between frames
// the software renderer's threads and other programs run and empty the processor's tables of pages: each page then
// costs a walk of the page tables before its first read. Held in 2 MB pages, the same objects lie in a few dozen.
#pragma once

namespace LargePages {

// Asks for the heap in large pages as far as it has grown since the last call: the pages it grows into are backed so
// as they are first touched, and those touched already are gathered into large ones. Where the system has no large
// pages to give, nothing changes. Only the backing changes, never an address: what the program allocates lies where
// it did. Cheap while the heap has not grown by a whole large page.
void FollowHeap();

}  // namespace LargePages
