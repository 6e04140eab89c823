// Compiled into every program of the game's core (see src/CMakeLists.txt): the catalogues are the
// texts' source from the start, before the application exists, since the command line's help and
// errors come first. Each catalogue is read only when a text of its language is first asked.

#include "platform/catalogue.h"

namespace {

[[maybe_unused]] const bool cataloguesInUse = (platform::useCatalogues(), true);

}  // namespace
