// frmReportOR: the monthly operations per operating-room section and the monthly monitoring of
// processed and received claims; the report window reads the chosen date and section back.
#include "reports/catalogue/Dialogs.h"

#include "platform/db/Connection.h"

namespace reports::catalogue {

namespace {

// Types 1 to 3 each open their own report. Only type 1 works with a section; the date is needed by
// all three.
class OperatingRoomDialog : public ReportDialog {
public:
    OperatingRoomDialog() : ReportDialog(QStringLiteral("frmReportOR"), QStringLiteral("Operations"))
    {
        // Both properties are declared empty and get their values in generate, which then copies
        // them into the run's read-back list.
        declare(QStringLiteral("ReportDate"), QString());
        declare(QStringLiteral("SectionID"), QString());
        form.add(frame(QStringLiteral("Frame1"), QStringLiteral("Option")));
        form.add(list(QStringLiteral("cmbOption"), QStringLiteral("Frame1")));
        form.add(frame(QStringLiteral("Period"), QStringLiteral("&Report Period")));
        form.add(picker(QStringLiteral("dtDate"), QStringLiteral("Period"), QStringLiteral("From"), false));
        addGenerate(QStringLiteral("cmdGenerate_1"), QStringLiteral("&Generate Report"), 1);
        addClose();
        addDescription(4095, 2790);
    }

    // The operating-room sections, "<code> - <name>", the first chosen.
    void LoadOptionCombo()
    {
        // The code comes first in each line, which generate relies on when it cuts the section out
        // of the chosen text.
        const db::Recordset rs =
            context().connection->open(QStringLiteral("SELECT SectionID, SectionName FROM Build_File..tbCoSection WHERE RevenueID = ? ORDER BY SectionID"),
                                       {QStringLiteral("OR")});
        QStringList sections;
        for (int r = 0; r < rs.RecordCount(); ++r)
            sections << db::valueText(rs.valueAt(r, 0)) + QStringLiteral(" - ") + db::valueText(rs.valueAt(r, 1));
        form.fill(QStringLiteral("cmbOption"), sections);
        // With no sections there is nothing to choose, so the list's selection is left alone.
        if (!sections.isEmpty())
            form.choose(QStringLiteral("cmbOption"), 0);
    }

    void loadOwn() override
    {
        // The query runs for type 1 only; the other types never read the list, which stays
        // unfilled.
        if (reportType() == 1) {
            form.caption = QStringLiteral("Operations");
            LoadOptionCombo();
        }
    }

    ReportRun generate(int) override
    {
        const int type = reportType();
        if (type < 1 || type > 3)
            return {};
        // The property must be set before text() reads it below, or the run would carry the
        // previous value.
        setProperty(QStringLiteral("ReportDate"), day(QStringLiteral("dtDate")));
        // Type 1 opens report 65, type 2 report 80 and type 3 report 81.
        ReportRun run = viewerRun(kMain, type == 1 ? 65 : type == 2 ? 80 : 81);
        run.readBack.append({QStringLiteral("frmReportOR.ReportDate"), text(QStringLiteral("ReportDate"))});
        if (type == 1) {
            // Takes the first two characters and trims them: "12 - Major" gives "12" and "7 -
            // Minor" gives "7". A section code may therefore have at most two characters.
            setProperty(QStringLiteral("SectionID"), form[QStringLiteral("cmbOption")].text.left(2).trimmed());
            run.readBack.append({QStringLiteral("frmReportOR.SectionID"), text(QStringLiteral("SectionID"))});
        }
        return run;
    }
};

} // namespace

std::unique_ptr<ReportDialog> makeReportOR() { return std::make_unique<OperatingRoomDialog>(); }

} // namespace reports::catalogue
