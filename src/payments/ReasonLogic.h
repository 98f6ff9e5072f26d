#pragma once
#include "platform/db/LoadedRows.h"
#include "platform/db/Money.h"

#include <QString>
#include <QStringList>

namespace db {
class Connection;
}

namespace payments {

// The window-free part of frmReason: the underpayment letter of one claim and its templates.
class ReasonLogic {
public:
    ReasonLogic(db::Connection &c, QString user) : c_(c), user_(std::move(user)) {}

    enum class Status { UnderPaid, FullyPaid, OverPaid };

    QString IdNum;
    QString document; // the letter as the editor holds it

    // The claim's figures from the claim library.
    bool claimFound = false;
    shared::Money totalHospitalClaim;
    shared::Money totalPayments;
    shared::Money balance;   // claimed less paid; paid less claimed when over-paid
    QString balanceCaption;  // "Balance" or "Refund"
    Status status = Status::UnderPaid;
    bool printEnabled = true;

    void LoadList();
    // "code - Description" of every template.
    QStringList LoadCombo();
    // The template of the choice's first character into the letter; false (letter unchanged)
    // when no template has that code. The template is noted as shown.
    bool LoadDefaultDocument(const QString &choice);
    // The claim's saved letter into the editor; noted as shown (also when there is none).
    bool LoadSavedDocument();

    // Stores the letter as the template of the choice. Answers whether a template took it: a
    // choice whose code no template has stores nothing and says so; a template saved at another
    // workstation since this window showed it is not saved over: the clerk is told what changed
    // and the letter holds the template as stored now.
    bool SaveNewFormat(const QString &choice);
    // Stores the claim's letter; a failure is shown and answers false (nothing is then printed),
    // as is a letter saved at another workstation since this window showed the claim's letter.
    bool SaveLetter();

private:
    db::Connection &c_;
    QString user_;
    db::LoadedRows shownTemplate_, shownLetter_;
    QString shownCode_; // the template noted
};

} // namespace payments
