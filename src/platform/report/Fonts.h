#pragma once
#include "platform/report/ReportDefinition.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QPaintDevice;

namespace report {

// The fonts reports print with. A report file names a family ("Helvetica", "Times New Roman");
// the engine never lets the workstation choose what that family means: each family a file may
// name maps to one font the program ships (the DejaVu fonts, Debian packages fonts-dejavu-core
// and fonts-dejavu-extra that scripts/install-deps installs), so a page lays out the same on
// every machine whatever other fonts are installed beside the program.
//
//   family in a report file                      drawn with
//   Helvetica, Arial, DejaVu Sans                DejaVu Sans
//   Helvetica Narrow, Arial Narrow,
//     DejaVu Sans Condensed                      DejaVu Sans Condensed
//   Times New Roman, Times, DejaVu Serif         DejaVu Serif
//   Courier, Courier New, DejaVu Sans Mono       DejaVu Sans Mono
//
// Names are compared without regard to letter case.

// The shipped family a report family is drawn with; empty for a family the program does not map
// (the report file reader refuses such a file).
QString shippedFamily(const QString &reportFamily);
// The families report files may name.
QStringList mappedFamilies();

// Makes sure every shipped family is installed and is what the font system gives for its name;
// report::Error naming the missing font and its package otherwise. Checked once per run.
void ensureShippedFonts();

// The Qt font of a font setting, in its shipped family, for drawing on a device whose painter is
// scaled to points (a null device: 72 dots per inch). It asks for no hinting, so its glyphs
// advance by the font's design widths whatever hinting the workstation's fontconfig would choose.
QFont shippedFont(const FontSpec &spec, const QPaintDevice *device);

// A device of 72 dots per inch: one pixel is one point, so what is measured on it is in points.
const QPaintDevice *pointDevice();

} // namespace report
