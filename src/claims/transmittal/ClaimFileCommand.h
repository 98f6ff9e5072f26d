#pragma once
class QWidget;

namespace claims::transmittal {

// "Patient XML File": asks for a transmittal number (Cancel or an empty answer writes nothing;
// a text that is no transmittal number is refused naming the box), writes that transmittal's
// claims into the output folder under the hourglass, and says "Record Saved !!!     " with the
// file's path once the file is in place, or that the transmittal holds no claim, or what failed
// and where; on each of those the file of an earlier run stays.
void mnuPatientXML(QWidget *parent = nullptr);

} // namespace claims::transmittal
