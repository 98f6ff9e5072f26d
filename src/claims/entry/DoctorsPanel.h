#pragma once
#include "claims/entry/doctors/FixedDoctorsGrid.h"
#include "claims/entry/doctors/TableGrid.h"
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

// The doctors frame of the claim entry screen ("&Physicians / Surgeons / Anesthesiologist
// Entry"): the one-row-per-doctor grid the clerk edits (geDoctorsNew), the fixed-row grid beneath
// it (geDoctors), the doctor buttons and the role menu. The entry screen hosts it and tells it
// its claim and screen values through screenValues.
class DoctorsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit DoctorsPanel(QWidget *parent = nullptr, db::Connection *connection = nullptr);

    // A screen that keeps its own fixed-row grid hands it over here; the panel's own geDoctors
    // is then taken out (the screen's grid keeps the name).
    void setFixedGrid(claims::doctors::GridCells *grid);
    claims::doctors::GridCells &fixedGrid() const { return fixed_ ? *fixed_ : *geDoctors; }
    template <typename Grid>
    void useFixedGrid(Grid &grid)
    {
        ownedFixed_ = std::make_unique<claims::doctors::GridAdapter<Grid>>(grid);
        setFixedGrid(ownedFixed_.get());
    }
    // The entry screen's own fixed-row grid: it goes under geDoctorsNew in the same place (so the
    // clerk never sees it, though it stays a live widget), takes the fixed-row layout from
    // DoctorsGrid_Init and its look-up, Enter and leave-cell events run the fixed-row rules.
    void useFixedGrid(ui::EntryGrid &grid);

    // The entry screen's claim, case type, days and dates (the claim is txtPatInfo(0)'s text).
    std::function<claims::doctors::FixedDoctorsGrid::ScreenValues()> screenValues;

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
    void geDoctors_LeaveCell();
    void chooseRole(const QString &roleName);

    claims::doctors::TableGrid *geDoctorsNew = nullptr;
    claims::doctors::TableGrid *geDoctors = nullptr;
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Runs a step that reads or writes the database; a database error is shown, not thrown on.
    void guarded(const QString &failure, const std::function<void()> &step);
    claims::doctors::FixedDoctorsGrid::ScreenValues values() const;
    db::Connection &conn() const;
    db::Connection *conn_;
    claims::doctors::GridCells *fixed_ = nullptr;
    std::unique_ptr<claims::doctors::GridCells> ownedFixed_;
    ui::EntryGrid *fixedEntry_ = nullptr;
    QStackedLayout *stack_ = nullptr;
};
