/*
 * Runs the menu command that writes one transmittal's electronic claim file and tells the clerk
 * how it went. The checks come first, in order: an answer, a connection, the hospital's code, then
 * the form of the number, and each one that fails ends the command before a writer exists. The
 * writer's outcome then picks the message: saved, no claim, or failed.
 */
#include "claims/transmittal/ClaimFileCommand.h"

#include "claims/transmittal/ClaimFile.h"
#include "platform/db/Connection.h"
#include "platform/suite/SetupNotes.h"
#include "platform/ui/Prompt.h"
#include "shared/HospitalSettings.h"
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
    // Every claim of the file is filed under the hospital's code: a file without one is refused.
    if (shared::storedHospitalCode(*connection).isEmpty()) {
        ui::Prompt::message(QStringLiteral("The hospital's PhilHealth code is not entered, and the electronic claim file carries it for every claim. "
                                           "Enter the accreditation number under Options > Module Setting > Hospital Information, then write the file."),
                            title, ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
        return;
    }
    // A text that is no transmittal number is refused naming the box; nothing is written.
    const QString number = answer->trimmed();
    // The number is checked trimmed and the same trimmed text goes to the writer, so " 45 " runs
    // as "45".
    if (!isTransmittalNumber(*connection, number)) {
        ui::Prompt::message(QStringLiteral("\"%1\" is not a transmittal number. The box \"Enter the transmittal number\" takes the number a "
                                           "transmittal was given, such as 45 (or 2024-17 where the year comes first). No file was written.")
                                .arg(number),
                            title, ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
        return;
    }
    ClaimFileOutcome outcome;
    // Qt stacks override cursors, so this one needs exactly one restore on each way out: in the
    // catch when the run throws, or after it, before a message box opens.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        // The writer lives for this run only, so the doctors and codes it gathers start empty each
        // time.
        outcome = ClaimFileWriter(ClaimFileSource::feeders(*connection)).InitializeXML(number, shared::outputFolder());
    } catch (...) {
        QApplication::restoreOverrideCursor();
        throw;
    }
    QApplication::restoreOverrideCursor();
    if (outcome.ok) {
        QString text = QStringLiteral("Record Saved !!!     \n\nThe file is %1").arg(QDir::toNativeSeparators(outcome.path));
        if (const QString note = suite::noteWhenMissing(*connection, suite::Setup::EClaimsAccount); !note.isEmpty())
            text += QStringLiteral("\n\n") + note;
        if (!outcome.notice.isEmpty())
            text += QStringLiteral("\n\n") + outcome.notice;
        // Only the notice about unlisted diagnosis codes turns the box into a warning; the note on
        // the eClaims account adds its text but leaves the information icon.
        ui::Prompt::message(text, title, outcome.notice.isEmpty() ? ui::Prompt::Icon::Information : ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok,
                            ui::Prompt::Answer::Ok, parent);
    }
    else if (outcome.noClaim)
        ui::Prompt::message(outcome.error, title, ui::Prompt::Icon::Warning, ui::Prompt::Buttons::Ok, ui::Prompt::Answer::Ok, parent);
    else
        ui::Prompt::critical(outcome.error, title, parent);
}

} // namespace claims::transmittal
