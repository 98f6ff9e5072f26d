#include "platform/ui/RowsChanged.h"

#include "platform/ui/Prompt.h"

namespace ui {

namespace {
// Up to this many changes read as one sentence; more stand one to a line, so that none is hidden.
constexpr int kInline = 3;
} // namespace

QString rowsChangedText(const db::RowsChangedError &e)
{
    // What was deleted cannot be shown again; what changed is.
    if (e.deleted())
        return e.message();
    const QStringList &changes = e.changes();
    QString text = db::rowsChangedLead(e.subject(), false) + QLatin1Char(':');
    if (changes.size() <= kInline) {
        text += QLatin1Char(' ') + changes.join(QStringLiteral(", ")) + QStringLiteral(". ");
    } else {
        text += QLatin1Char('\n');
        for (const QString &change : changes)
            text += QStringLiteral("- %1\n").arg(change);
    }
    return text + QStringLiteral("It is shown again as stored now; make your changes again and save.");
}

void showRowsChanged(const db::RowsChangedError &e, QWidget *parent)
{
    Prompt::message(rowsChangedText(e), QStringLiteral("MESSAGE"), Prompt::Icon::Warning, Prompt::Buttons::Ok, Prompt::Answer::Ok, parent);
}

} // namespace ui
