// The about boxes of the programs this build holds, for the about box test:
// each program that has one is added by calc_add_program (CMakeLists.txt),
// which compiles a line such as
//   const calc::probe::AboutProgram kTavrel("Tavrel", "1.0.16", &das28::AboutTavrel);
// into the test, so that a build of some of the programs tests theirs.
#pragma once

#include <QString>
#include <map>

#include "about_box.h"

namespace calc::probe {

struct AboutProgram {
    QString version;  // from the program's project() line
    AboutInfo (*info)();
    AboutProgram(const char* name, const char* version, AboutInfo (*info)());
};

// By program name.
inline std::map<QString, const AboutProgram*>& AboutPrograms() {
    static std::map<QString, const AboutProgram*> programs;
    return programs;
}

inline AboutProgram::AboutProgram(const char* name, const char* version, AboutInfo (*info)())
    : version(QString::fromUtf8(version)), info(info) {
    AboutPrograms()[QString::fromUtf8(name)] = this;
}

}  // namespace calc::probe
