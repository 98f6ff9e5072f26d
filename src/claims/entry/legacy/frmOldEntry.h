#pragma once
#include "claims/entry/EntryWindow.h"
#include "claims/entry/legacy/EntryLegacyLogic.h"

#include <memory>

class QCheckBox;

// The claim form 2 entry screen of the earliest forms ("Medicare Data Entry"): one claim, named
// by IdNum (the program's current claim). The main window sets IdNum and shows it modally.
// Loading, saving and printing live in EntryLegacyLogic; the shared sections and their wiring
// are EntryWindow's; this class adds the screen's own diagnosis rules, doctor rows and command
// row, and copies EntryLegacyData's own values.
class frmOldEntry : public claims::entry::EntryWindow {
    Q_OBJECT
public:
    explicit frmOldEntry(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmOldEntry() override;

    claims::entry::EntryLegacyLogic &logic() { return *logic_; }
    // The screen's values as the controls hold them now.
    const claims::entry::EntryLegacyData &data();
    void showData(const claims::entry::EntryLegacyData &d);

    void cmdSave_Click() override;
    void cmdPrint_Click() override;

    QCheckBox *chkMaternity;

protected:
    claims::entry::EntryData &values() override { return data_; }
    claims::entry::EntryLogic &entryLogic() override { return *logic_; }
    void readClaim() override;
    void showLoaded() override { showData(data_); }
    void collect() override;
    bool enterKey(QObject *watched) override;

private:
    QWidget *buildCommandBar();
    void connectDiagnosisRules();
    void geDx_DescribeCode(bool byEnter);
    void reloadDoctors();

    std::unique_ptr<claims::entry::EntryLegacyLogic> logic_;
    claims::entry::EntryLegacyData data_;
};
