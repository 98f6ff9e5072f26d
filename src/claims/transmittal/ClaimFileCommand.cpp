#include "claims/transmittal/ClaimFileCommand.h"

#include "claims/transmittal/ClaimFile.h"
#include "platform/db/Connection.h"
#include "platform/ui/Prompt.h"
#include "shared/OutputFolder.h"

#include <QApplication>
#include <QDir>

namespace claims::transmittal {

void mnuPatientXML(QWidget *parent)
{
    const QString title = QStringLiteral("Transmittal Report");
    const std::optional<QString> answer = ui::Prompt::input(QStringLiteral("Enter the transmittal number:"), QStringLiteral("Patient XML File"), {}, false, parent);
    if (!answer || answer->trimmed().isEmpty())
        return;
    db::Connection *connection = db::defaultConnection();
    if (!connection)
        return;
    ClaimFileOutcome outcome;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        outcome = ClaimFileWriter(ClaimFileSource::feeders(*connection)).InitializeXML(answer->trimmed(), shared::outputFolder());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (outcome.ok)
        ui::Prompt::message(QStringLiteral("Record Saved !!!     \n\nThe file is %1").arg(QDir::toNativeSeparators(outcome.path)), title, ui::Prompt::Icon::Information, ui::Prompt::Buttons::Ok,
                            ui::Prompt::Answer::Ok, parent);
    else
        ui::Prompt::critical(outcome.error, title, parent);
}

} // namespace claims::transmittal
