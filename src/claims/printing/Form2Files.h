#pragma once
#include "claims/printing/PrintSiteRules.h"
#include "shared/Eras.h"

#include <QDate>
#include <QString>

namespace shared {
struct HospitalSettings;
}

// Which generation of claim form 2 a claim belongs to, and which report file prints it.
namespace claims::printing {

// The claim form 2 of a claim follows the era of its claim forms (shared/Eras.h).
using Form2Era = shared::FormsEra;

// Where a report file lies: the common folder (REPORTS/) or the site's folder (REPORTS/<site>/).
struct Form2File {
    QString name;            // "NewClaimForm2ACR.rpt"
    bool siteFolder = false;
    bool operator==(const Form2File &o) const = default;
};

// The report file of a print type (1 to 12) for a claim admitted on `admission`, printed on
// `today` (the server's date), with the site's rules. An unknown print type gives an empty name.
Form2File form2ReportFile(int printType, const QDate &admission, const QDate &today, const shared::HospitalSettings &settings,
                          const PrintSiteRules &site);

// The report file of the multi-sheet dialog (frmForm2): its "Pre-printed" box, the admission and
// today.
Form2File multiSheetReportFile(bool preprinted, const QDate &admission, const QDate &today, const shared::HospitalSettings &settings);

// The file's full path under the program folder: a site-folder file from the site's own folder when
// it keeps one, otherwise from the common folder.
QString form2FilePath(const Form2File &file, const QString &programFolder, const QString &siteCode);

} // namespace claims::printing
