#pragma once
#include "claims/entry/EntryWindow.h"
#include "claims/entry/legacy/EntryLegacyLogic.h"

class QCheckBox;

// The claim form 2 entry screen of the earliest forms ("Medicare Data Entry"): one claim, named
// by IdNum (the program's current claim). The main window sets IdNum and shows it modally.
// Loading, saving and printing live in EntryLegacyLogic; the shared sections and their wiring
// are EntryWindow's; this class adds the screen's own diagnosis rules, doctor rows and command
// row, and copies EntryLegacyData's own values.
class frmOldEntry : public claims::entry::EntryWindowOf<claims::entry::EntryLegacyData, claims::entry::EntryLegacyLogic> {
    Q_OBJECT
public:
    explicit frmOldEntry(const claims::entry::EntrySiteRules &site = {}, QWidget *parent = nullptr);
    ~frmOldEntry() override;

    void showData(const claims::entry::EntryLegacyData &d) override;

    void cmdSave_Click() override;
    void cmdPrint_Click() override;

    QCheckBox *chkMaternity;

protected:
    void readClaim() override;
    void collect() override;
    bool enterKey(QObject *watched) override;

private:
    QWidget *buildCommandBar();
};
