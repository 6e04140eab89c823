#pragma once

// Makes Qt believe that an assistive tool listens, or no longer, as the AT-SPI bridge does when a
// screen reader starts: QAccessible::isActive() turns true and every accessibility event then
// reaches the update handler installed by the test (on the offscreen platform too).
namespace assistive {

void setListening(bool on);

}  // namespace assistive
