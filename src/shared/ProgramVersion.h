#pragma once
#include <QString>

// The program's version, as the build sets it (the project's VERSION in CMakeLists.txt). The main
// window's caption and the change-log rows carry it.
namespace shared {

struct ProgramVersionNumbers {
    int major = 0;
    int minor = 0;
    int revision = 0;
};
ProgramVersionNumbers programVersionNumbers();

// "major.minor.revision", each a plain number, such as "2.0.5".
QString programVersion();

} // namespace shared
