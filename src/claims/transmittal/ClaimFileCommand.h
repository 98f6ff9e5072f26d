#pragma once
class QWidget;

namespace claims::transmittal {

// "Patient XML File": asks for a transmittal number (Cancel or an empty answer writes nothing),
// writes that transmittal's claims into the output folder under the hourglass, and says
// "Record Saved !!!     " with the file's path once the file is in place, or what failed and where.
void mnuPatientXML(QWidget *parent = nullptr);

} // namespace claims::transmittal
