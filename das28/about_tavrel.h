// What Tavrel's about box shows, for the program and for the about box test.
#pragma once

#include "about_box.h"

namespace das28 {

// The wide linked box, its author link to the maker's second address.
// The version is the program's own, from its build.
calc::AboutInfo AboutTavrel();

}  // namespace das28
