#pragma once

namespace memory {

// Makes freed large buffers (a closed window's drawing surface, a picture
// rendered for the screen) go back to the system. Call once, first thing.
void returnLargeBuffersToTheSystem();

} // namespace memory
