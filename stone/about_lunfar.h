// What Lunfar's about box shows, for the program and for the about box test.
#pragma once

#include "about_box.h"

namespace stone {

// The plain box: no links, any click closes it.
// The version is the program's own, from its build.
calc::AboutInfo AboutLunfar();

}  // namespace stone
