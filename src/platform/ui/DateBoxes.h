#pragma once

class QApplication;

namespace ui {

// Every date box of the program (QDateEdit, QDateTimeEdit, QTimeEdit) takes typed digits the same
// way whether it was entered by Tab or by a click: a click selects the section clicked (month, day,
// year, hour, ...), as Tab selects the first one, so "11302026" typed after a click on the month
// gives 11/30/2026. A drag that selected part of the text stays as made. Installed once on the
// application (ui::Application does it).
void installDateBoxTyping(QApplication &app);

} // namespace ui
