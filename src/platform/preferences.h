#pragma once

// The settings the game remembers across runs, in the user's settings folder. An unreadable or
// nonsensical settings file gives the defaults.
namespace platform {

bool fullScreenPreferred();  // default: the window
void setFullScreenPreferred(bool on);

}  // namespace platform
