#pragma once
// Windows of the sample database opened as the tests' clerk finds them, shared by the tables that
// walk many windows.
#include "admin/hospital/frmHospInfo.h"
#include "admin/records/frmSignatory.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "shared/HospitalSettings.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace testing_support {

// A window and what it works with, kept together; the window is hidden before it goes, as a
// window the clerk closes is (a box that loses the focus as its window is destroyed would tell a
// window half gone).
template <class W>
std::shared_ptr<void> kept(std::shared_ptr<W> w, QWidget *window)
{
    return std::shared_ptr<void>(window, [w](void *shown) mutable {
        static_cast<QWidget *>(shown)->hide();
        w.reset();
    });
}
template <class W>
std::shared_ptr<void> kept(std::shared_ptr<W> w)
{
    QWidget *window = w.get();
    return kept(std::move(w), window);
}

// Hospital Information loaded from the sample's hospital, not yet shown. The supervisor's access
// code is taken as given, and the account and package look-ups find the code typed.
struct HospitalInformation {
    std::shared_ptr<void> keep;
    admin::frmHospInfo *window = nullptr;
};
inline HospitalInformation openHospitalInformation(db::Connection &c)
{
    struct Kept {
        suite::ClaimLibrary library;
        shared::HospitalSettings settings = shared::hospital();
        std::unique_ptr<admin::frmHospInfo> window;
        explicit Kept(db::Connection &c) : library(&c) {}
    };
    auto k = std::make_shared<Kept>(c);
    k->window = std::make_unique<admin::frmHospInfo>(c, k->library.Hospital, k->settings);
    admin::frmHospInfo *w = k->window.get();
    w->validate = [](const QString &) { return true; };
    w->logic().findAccount = [](const QString &search) { return std::optional<admin::FoundCode>(admin::FoundCode{search, "SAMPLE ACCOUNT"}); };
    w->logic().findPackage = [](const QString &search) { return std::optional<admin::FoundCode>(admin::FoundCode{search, QString()}); };
    w->load();
    return {kept(k, w), w};
}

// The signatories' window loaded from the sample, not yet shown; the supervisor's access code is
// taken as given.
struct Signatories {
    std::shared_ptr<void> keep;
    admin::frmSignatory *window = nullptr;
};
inline Signatories openSignatories(db::Connection &c)
{
    struct Kept {
        suite::ClaimLibrary library;
        std::unique_ptr<admin::frmSignatory> window;
        explicit Kept(db::Connection &c) : library(&c) {}
    };
    auto k = std::make_shared<Kept>(c);
    k->window = std::make_unique<admin::frmSignatory>(c, k->library.Signatory);
    admin::frmSignatory *w = k->window.get();
    w->logic().validate = [](const QString &) { return true; };
    return {kept(k, w), w};
}

// The sample's claims with a computation and a claim form 2 and no payment yet, in their order,
// but for `except`: each payment a test saves can be its claim's first.
inline QStringList unpaidClaims(db::Connection &c, const QStringList &except = {})
{
    const db::Recordset rs = c.open("SELECT a.IDNum FROM Medicare..tbMedActual a WHERE a.IDNum NOT IN (SELECT IDNum FROM Medicare..tbMedPayment) "
                                    "AND EXISTS (SELECT 1 FROM Medicare..tbMedPatient p WHERE p.IDNum = a.IDNum) ORDER BY a.IDNum");
    QStringList out;
    for (int r = 0; r < rs.RecordCount(); ++r)
        if (const QString claim = db::valueText(rs.valueAt(r, 0)).trimmed(); !except.contains(claim))
            out << claim;
    return out;
}

} // namespace testing_support
