#pragma once

// core/activity.h names a member `slots`, which Qt's headers turn into a
// keyword macro. Windows read it through here, with the macro set aside while
// it is read, whichever of the two comes first; code that includes Qt's
// headers reaches that member only by position, never by name.
#pragma push_macro("slots")
#undef slots
#include "core/activity.h"
#pragma pop_macro("slots")
