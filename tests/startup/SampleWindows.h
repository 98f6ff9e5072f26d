#pragma once
// Windows of the sample database opened as the tests' clerk finds them, shared by the tables that
// walk many windows.
#include "SampleFixture.h"

#include "admin/hospital/frmHospInfo.h"
#include "admin/records/frmSignatory.h"
#include "platform/db/Connection.h"
#include "platform/suite/ClaimLibrary.h"
#include "platform/suite/Suite.h"
#include "shared/HospitalSettings.h"
#include "shared/Session.h"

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

// A window of the sample, not yet shown, and what keeps it alive.
template <class W>
struct SampleWindow {
    std::shared_ptr<void> keep;
    W *window = nullptr;
};

// The window `make` builds on a claim library and the hospital's settings of `c`, both kept as
// long as the window.
template <class W, class Make>
SampleWindow<W> withLibrary(db::Connection &c, Make make)
{
    struct Kept {
        suite::ClaimLibrary library;
        shared::HospitalSettings settings = shared::hospital();
        std::unique_ptr<W> window;
        explicit Kept(db::Connection &c) : library(&c) {}
    };
    auto k = std::make_shared<Kept>(c);
    k->window = make(k->library, k->settings);
    W *w = k->window.get();
    return {kept(k, w), w};
}

// Hospital Information loaded from the sample's hospital. The supervisor's access code is taken
// as given, and the account and package look-ups find the code typed.
using HospitalInformation = SampleWindow<admin::frmHospInfo>;
inline HospitalInformation openHospitalInformation(db::Connection &c)
{
    HospitalInformation h = withLibrary<admin::frmHospInfo>(c, [&c](suite::ClaimLibrary &library, shared::HospitalSettings &settings) {
        return std::make_unique<admin::frmHospInfo>(c, library.Hospital, settings);
    });
    admin::frmHospInfo *w = h.window;
    w->validate = [](const QString &) { return true; };
    w->logic().findAccount = [](const QString &search) { return std::optional<admin::FoundCode>(admin::FoundCode{search, "SAMPLE ACCOUNT"}); };
    w->logic().findPackage = [](const QString &search) { return std::optional<admin::FoundCode>(admin::FoundCode{search, QString()}); };
    w->load();
    return h;
}

// The signatories' window loaded from the sample; the supervisor's access code is taken as given.
using Signatories = SampleWindow<admin::frmSignatory>;
inline Signatories openSignatories(db::Connection &c)
{
    Signatories s = withLibrary<admin::frmSignatory>(
        c, [&c](suite::ClaimLibrary &library, shared::HospitalSettings &) { return std::make_unique<admin::frmSignatory>(c, library.Signatory); });
    s.window->logic().validate = [](const QString &) { return true; };
    return s;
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

// The sample with the windows' libraries on the test's connection and the supervisor's access
// code given, as the tables that walk many windows open them.
class SampleWindowsTest : public SampleTest {
protected:
    void SetUp() override
    {
        SampleTest::SetUp();
        if (IsSkipped())
            return;
        suite::libraries().useConnection(&conn());
        shared::session().UserValidated = true;
    }
};

} // namespace testing_support
