#pragma once
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "platform/db/Connection.h"

#include <QGroupBox>
#include <functional>
#include <memory>

class QMenu;
class QAction;
class QPushButton;
class QStackedLayout;

namespace ui {
class EntryGrid;
}

namespace suite {
class ClaimDoctors;
}

namespace claims::doctors {
class DoctorMaster;
}

// The doctors frame of the claim entry screen ("&Physicians / Surgeons / Anesthesiologist
// Entry"): the one-row-per-doctor grid the clerk edits (geDoctorsNew), the fixed-row grid beneath
// it (geDoctors), the doctor buttons and the role menu. The entry screen hosts it and tells it
// its claim and screen values through screenValues.
class DoctorsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit DoctorsPanel(QWidget *parent = nullptr, db::Connection *connection = nullptr);

    // The entry screen's own fixed-row grid: it replaces the panel's own geDoctors (and keeps the
    // name), goes under geDoctorsNew in the same place (so the clerk never sees it, though it stays
    // a live widget), takes the fixed-row layout from DoctorsGrid_Init and its look-up, Enter and
    // leave-cell events run the fixed-row rules.
    void useFixedGrid(ui::EntryGrid &grid);
    // The entry screen's fixed-row grid alone, laid out by an era's table: the clerk edits it
    // directly; the one-row-per-doctor grid and its buttons are hidden, "Update Order" and
    // "Serv ices" stay. `reload` refills the grid, emptied and laid out anew, after a new doctor
    // order (the era's placing).
    void useFixedGridAlone(ui::EntryGrid &grid, const shared::DoctorGridLayout &layout, std::function<void()> reload);
    bool fixedGridAlone() const { return alone_; }
    ui::EntryGrid &fixedGrid() const { return *geDoctors; }

    // The entry screen's claim, case type, days and dates (the claim is txtPatInfo(0)'s text).
    std::function<claims::doctors::FixedDoctorsGrid::ScreenValues()> screenValues;
    // A doctor removed at once is a save of the claim the screen shows: after one refused because
    // another workstation changed the claim since (the clerk told), the screen shows the claim as
    // stored now.
    std::function<void()> showStoredAgain;

    void DoctorsGrid_Init();
    void DoctorsNewGrid_Init();
    void LoadDoctorInfo();
    void LoadCardiologistRows();
    void LoadObstetricianRows();
    void LoadPediatricianRows();
    // Store the four rows of one role of the fixed-row grid through the role's saving procedure.
    void SavePhysician();
    void SaveSurgeon();
    void SaveCardiologist();
    void SaveAnesthesiologist();
    void SaveObstetrician();
    void SavePediatrician();
    // Before the claim object is saved: the fixed-row grid takes the doctors the clerk sees.
    void syncFixedRows();
    // The claim object's physicians, surgeons and anesthesiologists from the doctors the clerk sees.
    void fillClaimDoctors(suite::ClaimDoctors &doctors) const;
    // Stores the visible grid's doctors (and brings the fixed-row grid in line).
    void SaveDoctors();

    void cmdAddDoc_Click();
    void cmdDelete_Click();
    void cmdOrder_Click();
    void cmdServicesEntry_Click();
    void cmdMD_Click();
    void geDoctorsNew_LookupRequest();
    // Events of the fixed-row grid.
    void geDoctors_LookupRequest();
    void geDoctors_CellKeyPress(int &KeyAscii);
    void chooseRole(const QString &roleName);

    // The grid the clerk edits, one row per doctor.
    ui::EntryGrid *geDoctorsNew = nullptr;
    // The fixed-row grid beneath it (the panel's own, or the screen's).
    ui::EntryGrid *geDoctors = nullptr;
    QPushButton *cmdMD = nullptr;
    QPushButton *cmdDelete = nullptr;
    QPushButton *cmdAddDoc = nullptr;
    QPushButton *cmdOrder = nullptr;
    QPushButton *cmdServicesEntry = nullptr;
    QMenu *mnuDoctors = nullptr;
    QAction *mnuBlank = nullptr;
    QAction *mnuPhysician = nullptr;
    QAction *mnuSurgeon = nullptr;
    QAction *mnuAnes = nullptr;
    QAction *mnuCardio = nullptr;
    QAction *mnuObstetrician = nullptr;
    QAction *mnuPediatrician = nullptr;
    QAction *mnuReferral = nullptr;

private:
    // The doctors' file as the master of a grid's Code column, the doctors' fees read on the claim.
    std::shared_ptr<claims::doctors::DoctorMaster> doctorMaster();
    // Enter on a doctor's code whose look-up did not run (his code as it stood): the accreditation
    // check of the doctor, as the look-up runs it; Enter or an edit in a fee cell: a PhilHealth
    // fee put beside a doctor whose accreditation has expired, on an in-patient claim, is 0.00,
    // the clerk told.
    void checkAccreditationOnEnter(ui::EntryGrid &grid, claims::doctors::DoctorMaster *master);
    void keepNoFeeOfExpired(ui::EntryGrid &grid, int row);
    bool inPatient() const;
    // Runs a step that reads or writes the database; a database error is shown, not thrown on.
    void guarded(const QString &failure, const std::function<void()> &step);
    claims::doctors::FixedDoctorsGrid::ScreenValues values() const;
    db::Connection &conn() const;
    void connectFixedGrid();
    db::Connection *conn_;
    QStackedLayout *stack_ = nullptr;
    const shared::DoctorGridLayout *layout_ = nullptr; // the fixed grid's table; null: the current era's
    bool alone_ = false;
    std::shared_ptr<claims::doctors::DoctorMaster> fixedMaster_, newMaster_;
    std::function<void()> reload_;
};
