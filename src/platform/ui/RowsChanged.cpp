#include "platform/ui/RowsChanged.h"

#include "platform/ui/Prompt.h"

namespace ui {

QString rowsChangedText(const db::RowsChangedError &e)
{
    // What was deleted cannot be shown again; what changed is.
    return e.deleted() ? e.message() : e.message() + QStringLiteral(" It is shown again as stored now; make your changes again and save.");
}

void showRowsChanged(const db::RowsChangedError &e, QWidget *parent)
{
    Prompt::message(rowsChangedText(e), QStringLiteral("MESSAGE"), Prompt::Icon::Warning, Prompt::Buttons::Ok, Prompt::Answer::Ok, parent);
}

} // namespace ui
