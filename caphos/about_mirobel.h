// What Mirobel's about box shows, for the program and for the about box test.
#pragma once

#include "about_box.h"

namespace caphos {

// The linked box, its author link to the maker's first address.
// The version is the program's own, from its build.
calc::AboutInfo AboutMirobel();

}  // namespace caphos
