#pragma once
#include "platform/db/LoadedRows.h"

#include <QString>

class QWidget;

namespace ui {

// The one message of a save refused because its rows changed elsewhere (db::LoadedRows): every
// change, whatever their number (a few in one sentence, more one to a line), and that the window
// shows the rows again as stored now.
QString rowsChangedText(const db::RowsChangedError &e);
// Shows it through the prompt seam (title "MESSAGE", warning icon).
void showRowsChanged(const db::RowsChangedError &e, QWidget *parent = nullptr);

} // namespace ui
