#pragma once

class QLineEdit;

namespace ui {

// A read-only box that shows a looked-up text ("PHILHEALTH MEMBER"): it always shows the text
// from its start (a box scrolled to its end cuts the start off), is wide enough for `sample`,
// and names the whole text in its tooltip.
void showTextFromStart(QLineEdit *box, const char *sample);

} // namespace ui
