#pragma once

// The hourglass while a window is rebuilt, the arrow when it is done.
namespace cursor {
void busy();
void arrow();
bool isBusy();
} // namespace cursor
